/*
 * Draws contact sheets: the meshes are grouped by folder, and each group is laid out in a grid,
 * rendered and saved as one picture. All sheets share one session, so a Sheet builds its objects
 * when constructed and destroys them when it goes out of scope, before the next one is built. The
 * folder's path also decides the material and whether a mesh is shown once or twice.
 */
#include <fmt/core.h>

#include "drive/subcommands/Subcommand.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Screen.h"

using namespace engine;

namespace drive {
namespace {

/// The height of a sheet in world units. It is that of a mission, so a mesh at scale 1 is as large as in play.
constexpr float kSheetHeight = 12.f;
constexpr float kTitleHeight = 0.7f, kLabelHeight = 0.45f;

struct Arguments {
    std::string folder;
    std::string only;
    SessionFlags flags;
};

std::string_view FolderOf(std::string_view path) {
    const std::size_t slash = path.rfind('/');
    return path.substr(0, slash == path.npos ? 0 : slash);
}

// Without a slash, rfind gives npos, and adding 1 wraps it to 0, so the whole path is the name.
std::string_view NameOf(std::string_view path) {
    return path.substr(path.rfind('/') + 1);
}

bool IsAtlas(std::string_view folder) {
    return folder.starts_with("Atlases/");
}

// An atlas folder is taken to lie one level below its atlas: "Atlases/Hud/Icons" gives
// "Atlases/Hud/Hud".
std::string MaterialFor(std::string_view folder) {
    if (IsAtlas(folder)) return fmt::format("{}/{}", FolderOf(folder), NameOf(FolderOf(folder)));
    return folder.find("Menu") != folder.npos ? "Materials/Glass" : "Materials/Lit";
}

/// The meshes of one folder, in a grid under its name.
class Sheet {
public:
    Sheet(Session& session, std::string folder, const std::vector<std::string>& meshes)
        : m_Session(session), m_Folder(std::move(folder)) {
        Add(fmt::format("components: {{Camera: {{size: {}, background: '#10162a'}}}}", kSheetHeight / 2.f),
            {0.f, 0.f, -50.f});
        const Vec2 area(kSheetHeight * Screen::Aspect(), kSheetHeight - kTitleHeight);
        // Half the area's height is 5.65, the middle of the title strip, which runs from 6 at the
        // top down to 5.3.
        AddLabel(m_Folder, {0.f, area.y / 2.f}, 0.5f, area.x);

        const int count = static_cast<int>(meshes.size());
        // Picks rows so that the cells come out roughly square. Ten meshes on a 16:9 screen give
        // the root of 5.3, rounded up to 3 rows, and then 4 columns. There must be at least one
        // mesh, or the next line would divide by zero.
        const int rows = CeilToInt(std::sqrt(count * area.y / area.x));
        const int columns = (count + rows - 1) / rows;
        const Vec2 cell = area / Vec2(columns, rows), topLeft(-area.x / 2.f, kSheetHeight / 2.f - kTitleHeight);
        for (int i = 0; i < count; ++i)
            AddCell(meshes[i], topLeft + cell * Vec2(i % columns + 0.5f, -(i / columns) - 0.5f), cell);
    }

    // The camera is among these objects too, so the next sheet starts without anything of this
    // one.
    ~Sheet() {
        for (Object* object : m_Objects) DestroyNow(*object);
    }

private:
    Object& Add(const std::string& yaml, Vec3 position) {
        Object& object = m_Session.Build(yaml);
        object.SetPosition(position);
        m_Objects.push_back(&object);
        return object;
    }

    void AddLabel(std::string_view text, Vec2 place, float size, float width) {
        Add(fmt::format("components: {{TextMesh: {{text: \"{}\", size: {}, fitWidth: {}}}}}", text, size, width),
            {place, -20.f});
    }

    /// Centres a mesh on `place`, scaled to fill `room` but by no more than `largestScale`.
    void AddMesh(const std::string& path, Vec2 place, Vec2 room, float largestScale) {
        Object& object = Add(fmt::format("components: {{MeshRenderer: {{mesh: \"{}\", material: \"{}\"}}}}", path,
                                         MaterialFor(m_Folder)),
                             {});
        // The bounds can be read only once the object exists, so it is built at the origin first
        // and moved afterwards.
        const Bounds bounds = object.Get<MeshRenderer>()->LocalBounds();
        // The tightest limit wins: a mesh of 4 by 1 in a room of 2 by 3 gets 0.5, from its width.
        const float scale = std::min({room.x / bounds.Size().x, room.y / bounds.Size().y, largestScale});
        object.SetLocalScale(Vec3(scale));
        // A mesh's origin need not be its middle, so the scaled centre is taken off.
        object.SetPosition(Vec3(place, 0.f) - bounds.center * scale);
    }

    void AddCell(const std::string& path, Vec2 centre, Vec2 size) {
        AddLabel(NameOf(path), centre - Vec2(0.f, size.y / 2.f - kLabelHeight * 0.7f), 0.26f, size.x * 0.96f);
        // The label takes the bottom of the cell, so the mesh moves up by half the label's height.
        const Vec2 room = (size - Vec2(0.f, kLabelHeight)) * 0.88f, middle = centre + Vec2(0.f, kLabelHeight / 2.f);
        if (MaterialFor(m_Folder) != "Materials/Lit") return AddMesh(path, middle, room, 3.f);
        // A close look, and beside it the size in play.
        AddMesh(path, middle - Vec2(room.x * 0.15f, 0.f), room * Vec2(0.68f, 1.f), 6.f);
        // In shares of the room's width, the close look spans -0.49 to 0.19 and this one 0.22 to
        // 0.54, so they do not overlap. The end at 0.54 is still inside the cell, as the room is
        // only 0.88 of it. A mesh too large for its share is drawn smaller than in play.
        AddMesh(path, middle + Vec2(room.x * 0.38f, 0.f), room * Vec2(0.32f, 1.f), 1.f);
    }

    Session& m_Session;
    std::string m_Folder;
    std::vector<Object*> m_Objects;
};

bool MakeSheets(const Arguments& arguments) {
    Session session(arguments.flags.Over({.size = {1920, 1080}}));
    Screen::SetQualityLevel(Screen::kBestQuality);
    std::map<std::string, std::vector<std::string>> folders;
    for (const std::string& path : Resources::List(".glb"))
        if (FolderOf(path).find(arguments.only) != path.npos) folders[std::string(FolderOf(path))].push_back(path);

    for (const auto& [folder, meshes] : folders) {
        const Sheet sheet(session, folder, meshes);
        // The new objects need a frame before the picture is taken.
        session.RunFrames();
        // An atlas sheet is named after the atlas, not the folder inside it: "Atlases/Hud/Icons"
        // is saved as Atlases-Hud.png.
        std::string name(IsAtlas(folder) ? FolderOf(folder) : folder);
        std::ranges::replace(name, '/', '-');
        session.SavePicture(std::filesystem::path(arguments.folder) / (name + ".png"));
    }
    fmt::print("{} sheets are in {}\n", folders.size(), arguments.folder);
    return !folders.empty() && session.LoggedErrors() == 0;
}

const Subcommand kSheet("sheet", "Draw a contact sheet of every folder of meshes and every atlas",
                        [](CLI::App& command) -> Job {
                            static Arguments arguments;
                            command.add_option("folder", arguments.folder, "Where the pictures go")->required();
                            command.add_option("--only", arguments.only, "Only the folders whose path contains this");
                            arguments.flags.AddTo(command);
                            return [] { return MakeSheets(arguments); };
                        });

}  // namespace
}  // namespace drive
