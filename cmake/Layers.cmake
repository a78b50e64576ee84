# The engine includes nothing of the game, and the game includes none of the engine's libraries. All of these headers
# share two include roots, so each side gets a folder of decoys in front of them that stop the build.
function(forbid_headers target reason)
    set(folder ${CMAKE_BINARY_DIR}/forbidden/${target})
    foreach(header ${ARGN})
        if(NOT EXISTS ${folder}/${header})
            file(WRITE ${folder}/${header} "#error \"${reason}\"\n")
        endif()
    endforeach()
    target_include_directories(${target} BEFORE PRIVATE ${folder})
endfunction()

set(ENGINE_ONLY_HEADERS
    SDL2/SDL.h SDL2/SDL_image.h SDL2/SDL_mixer.h GLES3/gl3.h EGL/egl.h bullet/btBulletCollisionCommon.h curl/curl.h
    openssl/evp.h openssl/ssl.h sqlite3.h yaml-cpp/yaml.h pugixml.hpp tiny_gltf.h spdlog/spdlog.h)
