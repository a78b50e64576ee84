#include <gmock/gmock.h>

#include "BakeFolder.h"
#include "bake/mesh/MeshRecipe.h"
#include "bake/picture/PictureRecipe.h"
#include "bake/sound/Score.h"
#include "bake/sound/Song.h"
#include "bake/sound/SoundRecipe.h"

using namespace bake;
using namespace engine;

using Recipes = BakeFolder;

TEST_F(Recipes, SolidsAreClosedAndFaceOutward) {
    const std::pair<std::string, float> volumes[] = {
        {"{box: [1, 2, 3], bevel: 0}", 6.f},
        {"{box: 1, bevel: 0, at: [0, 2, 0], mirror: y, radial: 3}", 6.f},
        {"{extrude: [[0, 0], [0, 2], [1, 2], [1, 1], [2, 1], [2, 0]], depth: 2}", 6.f},
        {"{loft: [[3, 1, 1], [0, 1, 1]], profile: diamond}", 6.f},
        {"{lathe: [[0, 1], [3, 0]], sides: 128, axis: z}", kPi},
        {"{ring: [1, 2], depth: 1, sides: 128, arc: [180, 0]}", 1.5f * kPi},
        {"{sphere: 1, sides: 128}", 4.f / 3.f * kPi},
        {"{rock: 1, rough: 0, craters: 0, chips: 0, detail: 32}", 4.f / 3.f * kPi}};
    for (const auto& [part, expected] : volumes) {
        float volume = 0.f;
        for (const Face& face : Made("A.mesh.yaml", "parts: [" + part + "]", BuildMesh).faces) {
            volume += Dot(face.Centre() + 1.f, face.AreaNormal()) / 6.f;
            EXPECT_GT(Dot(face.corners[0].normal, face.AreaNormal()), 0.f) << part;
        }
        EXPECT_NEAR(volume, expected, 0.02f) << part;
    }
}

TEST_F(Recipes, AStripeCoversJustItsOwnAreaInTheOutermostPalette) {
    const Mesh mesh = Made("A.mesh.yaml", R"(
        palette: {line: "#0000ff"}
        family:
          base:
            palette: {line: "#00ff00"}
            parts: [{quad: 2}, {stripe: [[-5, 0.5], [5, 0.5]], width: 0.1, color: line!, mirror: y}]
          Red: {palette: {line: "#ff0000"}, parts: [{use: base}]})",
                           BuildMesh);
    float all = 0.f, red = 0.f;
    for (const Face& face : mesh.faces) {
        all -= face.AreaNormal().z / 2.f;
        if (face.glow == 1.f && face.corners[0].color == Vec4(1, 0, 0, 1)) red -= face.AreaNormal().z / 2.f;
    }
    EXPECT_NEAR(all, 4.f, 1e-4f);
    EXPECT_NEAR(red, 0.4f, 1e-4f);
}

TEST_F(Recipes, NoiseTiles) {
    const std::string start = "{size: [64, 32], layers: [{noise: [3, 2], warp: 0.5, color: [black, white]";
    const Image plain = Made("A.picture.yaml", start + "}]}", PaintPicture);
    const Image moved = Made("A.picture.yaml", start + ", at: [200, -100]}]}", PaintPicture);
    EXPECT_NE(plain.At(0, 0), plain.At(20, 9));
    for (int x = 0; x < 64; ++x) EXPECT_NEAR(plain.At(x, x / 2).x, moved.At(x, x / 2).x, 1e-3f);
}

TEST(Score, FollowsTheChordsAndRepeatsToFillTheBars) {
    const DataNode section = DataNode::Parse("{chords: Am F, line: '1:4 .:4 5:4 Bb4:4'}", "score");
    EXPECT_THAT(ReadLine(section.At("line"), section.At("chords"), 48),
                testing::ElementsAre(Note{0, 4, 57, 1}, Note{8, 4, 72, 1}, Note{12, 4, 70, 1}, Note{16, 4, 53, 1},
                                     Note{24, 4, 69, 1}, Note{28, 4, 70, 1}));
}

TEST_F(Recipes, LoopsHaveNoClickAndNothingClips) {
    Put("Hum.sound.yaml", "layers: [{wave: sine, attack: 0.05, release: 0.7}]");
    const Track song = Made("A.song.yaml",
                            "{tempo: 120, band: {a: {use: Hum, reverb: 1, echo: 1}}, order: [S],"
                            " sections: {S: {chords: C, a: '.:8 A2:8'}}}",
                            Perform);
    EXPECT_EQ(std::ssize(song.samples), 2 * kSampleRate);
    const Track sound =
        Synthesise(DataNode::Parse("{loop: true, level: 0, pitch: 31, layers: [{wave: sine}]}", "sound"));
    for (const Track& track : {song, sound}) {
        EXPECT_NE(track.samples.front(), Vec2());
        EXPECT_LT(Distance(track.samples.front(), track.samples.back()), 0.02f);
        EXPECT_TRUE(std::ranges::all_of(track.samples, [](Vec2 s) { return std::abs(s.x) < 0.9f; }));
    }
}
