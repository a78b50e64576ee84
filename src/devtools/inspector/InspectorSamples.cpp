/*
 * Registers four components that hold nothing but plain values, and lists the fields of three of
 * them under their names. Each entry pairs a name with a pointer to the member, so the type of a
 * field comes from its declaration and not from the prefix in its name. The components share no
 * state and have no behaviour, so no order of calls matters between them.
 */
#include "devtools/inspector/InspectorSamples.h"

#include "engine/scene/Description.h"

using namespace engine;

ENGINE_COMPONENT(CleanInspectorNameUnitTest);
ENGINE_COMPONENT(HelpEditorUnitTest);
ENGINE_COMPONENT(MagicStringsUnitTest);
// Has no Describe of its own, as it adds no fields to list.
ENGINE_COMPONENT(MetaDataUnitTest);

void CleanInspectorNameUnitTest::Describe(Description<CleanInspectorNameUnitTest>& type) {
    type.Field("_strCrazyTextName", &CleanInspectorNameUnitTest::_strCrazyTextName);
    type.Field("_fAliasedName", &CleanInspectorNameUnitTest::_fAliasedName);
    type.Field("_bFoldoutValue", &CleanInspectorNameUnitTest::_bFoldoutValue);
    type.Field("_fValueToHide1", &CleanInspectorNameUnitTest::_fValueToHide1);
    type.Field("_fValueToHide2", &CleanInspectorNameUnitTest::_fValueToHide2);
    // A string in spite of its prefix, unlike _bNestedFoldoutMaster further down, which is a bool.
    type.Field("_bNestedFoldoutMaster0", &CleanInspectorNameUnitTest::_bNestedFoldoutMaster0);
    type.Field("_iNestedFoldOut0", &CleanInspectorNameUnitTest::_iNestedFoldOut0);
    type.Field("_iNonHideValue", &CleanInspectorNameUnitTest::_iNonHideValue);
    type.Field("_strValueToHide3", &CleanInspectorNameUnitTest::_strValueToHide3);
    type.Field("_bNestedFoldoutMaster", &CleanInspectorNameUnitTest::_bNestedFoldoutMaster);
    type.Field("_iNestedFoldOut", &CleanInspectorNameUnitTest::_iNestedFoldOut);
}

void HelpEditorUnitTest::Describe(Description<HelpEditorUnitTest>& type) {
    type.Field("_bFoldOutMasterr", &HelpEditorUnitTest::_bFoldOutMasterr);
    type.Field("_bUnitTestHelp2", &HelpEditorUnitTest::_bUnitTestHelp2);
    type.Field("_bFoldOutSub", &HelpEditorUnitTest::_bFoldOutSub);
    type.Field("_bUnitTestHelp", &HelpEditorUnitTest::_bUnitTestHelp);
}

void MagicStringsUnitTest::Describe(Description<MagicStringsUnitTest>& type) {
    type.Field("_strTest", &MagicStringsUnitTest::_strTest);
}
