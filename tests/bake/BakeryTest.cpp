#include <gmock/gmock.h>

#include "BakeFolder.h"

using testing::ElementsAre;
using testing::HasSubstr;

using Bakery = BakeFolder;

TEST_F(Bakery, BakesOnlyWhatAChangeReaches) {
    Put("Kit.mesh.yaml", "family: {Gun: {parts: [{box: 1}]}, hidden: {parts: [{box: 2}]}}");
    Put("Ship.mesh.yaml", "parts: [{use: Kit/Gun}]");
    Put("Rock.mesh.yaml", "parts: [{rock: 1}]");
    EXPECT_EQ(Bake().baked, 3);
    EXPECT_EQ(Bake().baked, 0);
    EXPECT_THAT(bake::ListFiles(m_Root / "baked"), ElementsAre(".ledger", "Kit/Gun.glb", "Rock.glb", "Ship.glb"));

    const std::string ship = Baked("Ship.glb");
    Put("Kit.mesh.yaml", "family: {Gun: {parts: [{box: 3}]}}");
    EXPECT_EQ(Bake().baked, 2);
    EXPECT_NE(Baked("Ship.glb"), ship);

    std::filesystem::remove(m_Root / "baked/Ship.glb");
    std::filesystem::remove(m_Root / "data/Rock.mesh.yaml");
    EXPECT_EQ(Bake().baked, 1);
    EXPECT_EQ(Baked("Rock.glb"), "");
    EXPECT_EQ(Bake(2).baked, 2);
}

TEST_F(Bakery, LeavesAFolderOfOtherFilesAlone) {
    Put("Rock.mesh.yaml", "parts: [{rock: 1}]");
    bake::WriteFile(m_Root / "baked/letter.txt", "Dear");
    EXPECT_EQ(Bake().errors.size(), 1u);
    EXPECT_EQ(Baked("letter.txt"), "Dear");
}

TEST_F(Bakery, GivesTheSameBytesEveryTime) {
    Put("A.mesh.yaml", "parts: [{rock: 1, mottle: 0.2}]");
    Put("A.picture.yaml", "{size: 300, layers: [{noise: [2, 2]}, {stars: 9}]}");
    Put("A.sound.yaml", "layers: [{wave: noise}]");
    Put("A.song.yaml", "{tempo: 240, band: {a: {use: A}}, sections: {S: {chords: C, a: x.}}, order: [S]}");
    const auto all = [this] { return Baked("A.glb") + Baked("A.png") + Baked("A.wav") + Baked("A.ogg"); };
    ASSERT_EQ(Bake(1).baked, 4);
    const std::string first = all();
    ASSERT_EQ(Bake(2).baked, 4);
    EXPECT_TRUE(all() == first);
}

TEST_F(Bakery, NamesTheFileAndLineOfAMistakeUntilItIsMended) {
    const std::string song = "tempo: 99\nband: {a: {use: Beep}}\norder: [S]\nsections:\n  S: ";
    const struct {
        std::string file, text, error;
    } cases[] = {
        {"A.mesh.yaml", "parts:\n- box: 1\n  colour: white", ":3: colour: unknown field"},
        {"A.mesh.yaml", "parts:\n- cube: 1", ":2: parts: the first key must be one of loft"},
        {"A.mesh.yaml", "parts:\n- {box: 1, color: mauve}", ":2: color: the palette has no 'mauve'"},
        {"A.mesh.yaml", "palette: {a: a*2}\nparts: [{box: 1, color: a}]", ":1: a: the colour 'a' is made from itself"},
        {"A.mesh.yaml", "parts:\n- use: A", ":2: use: uses itself"},
        {"A.mesh.yaml", "parts:\n- use: B/C", ":2: use: no .mesh.yaml source makes 'B/C'"},
        {"A.mesh.yaml", "family:\n  ../B: {}", ":2: ../B: this cannot be the name of a file"},
        {"A.mesh.yaml", "family:\n  B: {parts: [{cube: 1}]}\n  C: {parts: [{cube: 1}]}", ":2: parts: the first key"},
        {"A.picture.yaml", "size: 8\nlayers:\n- path: nonsense", ":3: layers: draws nothing"},
        {"A.sound.yaml", "layers:\n- {wave: saw, pitch: [9, 0]}", ":2: pitch: must be above 0"},
        {"A.song.yaml", song + "{chords: C, a: C4:15 |}", ":5: a: bar 1 is not full"},
        {"A.song.yaml", song + "{chords: H, a: x}", ":5: chords: 'H' is not a chord"},
    };
    Put("Beep.sound.yaml", "layers: [{wave: sine}]");
    for (const auto& [file, text, error] : cases) {
        Put(file, text);
        for (int run = 0; run < 2; ++run) EXPECT_THAT(Bake().errors, ElementsAre(HasSubstr(file + error)));
        std::filesystem::remove(m_Root / "data" / file);
    }
}
