/*
 * Declares components that carry sample strings, floats, bools and ints but override none of the
 * component callbacks. Three of them have a static Describe, through which their fields are listed
 * by name; the last one is empty. Until a field is set, numbers are zero, bools are false and
 * strings are empty.
 */
#pragma once

#include "devtools/inspector/Attributes.h"
#include "devtools/inspector/MetaDataHelper.h"
#include "engine/scene/Component.h"

// Components on which an inspector's drawing of the attributes can be tried. They do nothing.

struct CleanInspectorNameUnitTest : engine::Component {
    static void Describe(engine::Description<CleanInspectorNameUnitTest>& type);

    // _bNestedFoldoutMaster0 is text here, so code that uses it must not treat it as a flag.
    std::string _strCrazyTextName, _bNestedFoldoutMaster0, _strValueToHide3;
    float _fAliasedName = 0.f, _fValueToHide1 = 0.f, _fValueToHide2 = 0.f;
    bool _bFoldoutValue = false, _bNestedFoldoutMaster = false;
    int _iNestedFoldOut0 = 0, _iNonHideValue = 0, _iNestedFoldOut = 0;
};

struct HelpEditorUnitTest : engine::Component {
    static void Describe(engine::Description<HelpEditorUnitTest>& type);

    bool _bFoldOutMasterr = false, _bUnitTestHelp2 = false, _bFoldOutSub = false, _bUnitTestHelp = false;
};

struct MagicStringsUnitTest : engine::Component {
    static void Describe(engine::Description<MagicStringsUnitTest>& type);

    std::string _strTest;
};

struct MetaDataUnitTest : engine::Component {};
