// What every shader starts with. Colours leave a shader multiplied by their alpha, and textures come that way.

uniform float u_Time;  // Seconds.

#ifdef VERTEX
#define VARYING out
#else
#define VARYING in
#endif

VARYING vec4 v_Color;  // The vertex's colour times "_Color".
uniform vec4 _MainTex_Visible;  // The part of the main texture that is not clear: least u and v, then greatest.
#ifdef TEXTURED
VARYING vec2 v_MainUv;
#else
vec2 v_MainUv = vec2(0.0);
#endif

vec4 Premultiplied(vec4 color) {
    return vec4(color.rgb, 1.0) * clamp(color.a, 0.0, 1.0);
}

#ifdef VERTEX

layout(location = 0) in vec3 a_Position;
layout(location = 1) in vec4 a_NormalAndGlow;
layout(location = 2) in vec2 a_Uv;
layout(location = 3) in vec4 a_Color;
layout(location = 4) in vec4 a_Row0;
layout(location = 5) in vec4 a_Row1;
layout(location = 6) in vec4 a_Row2;
layout(location = 7) in vec4 a_Tint;

uniform mat4 u_ViewProjection;
uniform vec4 u_Eye;  // A point, or with w = 0 the way to an orthographic camera.
uniform vec3 u_LightDirection;
uniform vec4 u_LightColors[3];  // Key, ambient, rim.

vec3 WorldPosition() {
    vec4 position = vec4(a_Position, 1.0);
    return vec3(dot(a_Row0, position), dot(a_Row1, position), dot(a_Row2, position));
}

// Right under an uneven or a mirroring scale too.
vec3 WorldNormal() {
    mat3 cofactors = mat3(cross(a_Row1.xyz, a_Row2.xyz), cross(a_Row2.xyz, a_Row0.xyz), cross(a_Row0.xyz, a_Row1.xyz));
    return normalize(a_NormalAndGlow.xyz * cofactors) * sign(dot(a_Row0.xyz, cofactors[0]));
}

vec3 ToEye() {
    return normalize(u_Eye.xyz - WorldPosition() * u_Eye.w);
}

void StandardVertex() {
    gl_Position = u_ViewProjection * vec4(WorldPosition(), 1.0);
    v_Color = Premultiplied(a_Color * a_Tint);
#ifdef TEXTURED
    v_MainUv = a_Uv * _MainTex_ST.xy + _MainTex_ST.zw;
#endif
}

#else

out vec4 o_Color;

// White for a material without a texture.
vec4 MainTexture() {
#ifdef TEXTURED
    return texture(_MainTex, v_MainUv);
#else
    return vec4(1.0);
#endif
}

#endif
