// Shared by the backdrop's shaders. They draw Meshes/Sky, or the one quad of Meshes/SkyQuad, on the screen itself,
// whatever its shape, and measure in screen heights from its middle.

#ifdef VERTEX

int QuadNumber() {
    return int(a_Position.z * 1000.0 + 0.5);
}

float Aspect() {
    return u_ViewProjection[1][1] / u_ViewProjection[0][0];
}

void PlaceOnScreen(vec2 place) {
    gl_Position.xy = place * vec2(2.0 / Aspect(), 2.0) * gl_Position.w;
}

// Lays the first quad over the whole screen and drops the others.
vec2 CoverScreen() {
    vec2 place = QuadNumber() == 0 ? (a_Uv - 0.5) * vec2(Aspect(), 1.0) : vec2(9.0);
    PlaceOnScreen(place);
    return place;
}

// The main texture's offset is a clock. It runs from 0 to 1 in 10,000 seconds, since offsets wrap at 1.
vec2 Scrolled(float speed) {
    return vec2(_MainTex_ST.z * 10000.0 * speed, 0.0);
}

// The layout is: shift in tiles, the tile's size, its angle in degrees.
vec2 TileUv(vec2 place, vec4 layout_) {
    float angle = radians(layout_.w);
    return mat2(cos(angle), -sin(angle), sin(angle), cos(angle)) * place / layout_.z + layout_.xy;
}

// The band is: the height of its middle, its slope, its half width, the strength outside it.
float AcrossBand(vec2 place, vec4 band) {
    return (place.y - band.x - band.y * place.x) / band.z;
}

#else

// Colours a picture of Textures/Backdrop/Clouds.
vec3 CloudLight(vec3 amounts, vec3 startColor, vec3 endColor, float hueShift, float acrossBand, float outsideBand) {
    float inside = max(1.0 - acrossBand * acrossBand, 0.0);
    vec3 hue = mix(startColor, endColor, clamp(amounts.b + hueShift, 0.0, 1.0));
    vec3 white = vec3(0.3 * (hue.r + hue.g + hue.b));
    return (hue * amounts.r + (hue * 0.6 + white) * amounts.g * (1.0 - 0.4 * amounts.g)) * mix(outsideBand, 1.0, inside * inside);
}

#endif
