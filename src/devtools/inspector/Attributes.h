#pragma once

#include <optional>
#include <string>
#include <typeinfo>

// Markers that tell an editor's inspector how to draw a field. In the game they are plain data that nothing reads.

struct PropertyAttribute {};

/// A button that calls a method.
struct ButtonAttribute : PropertyAttribute {
    ButtonAttribute(const std::string& strFunctionName, const std::string& strButtonText)
        : _strFunctionName(strFunctionName), _strButtonText(strButtonText.empty() ? strFunctionName : strButtonText) {}

    std::string _strFunctionName;
    std::string _strButtonText;
};

/// A display name, for a field that shows while another field has a certain value.
struct CleanInspectorNameAttribute : PropertyAttribute {
    explicit CleanInspectorNameAttribute(std::string strPropertyName = {}, std::string strFoldOutTarget = {},
                                         std::optional<std::string> strCompareValue = {}, std::string strToolTip = {},
                                         int iIndent = 0, float fRed = 1.f, float fGreen = 1.f, float fBlue = 1.f)
        : _strPropertyName(std::move(strPropertyName)),
          _strFoldOutTarget(std::move(strFoldOutTarget)),
          _strCompareValue(std::move(strCompareValue)),
          _strToolTip(std::move(strToolTip)),
          _iIndent(iIndent),
          _fRed(fRed),
          _fGreen(fGreen),
          _fBlue(fBlue) {}

    std::string _strPropertyName;
    std::string _strFoldOutTarget;
    std::optional<std::string> _strCompareValue;
    std::string _strToolTip;
    int _iIndent;
    float _fRed, _fGreen, _fBlue;
};

/// A file picker.
struct FileStructureStringAttribute : PropertyAttribute {
    enum class FileAddressOptions {
        DEFAULT,
        FOLDER_REFFERENCE_ONLY,
        EXCLUDE_FILE_EXTENSION,
        EDITOR_RESOURCE_ADDRESS,
        COUNT
    };

    explicit FileStructureStringAttribute(FileAddressOptions option = FileAddressOptions::DEFAULT,
                                          const std::type_info* typRequiredType = nullptr,
                                          bool bAllowInheritance = true)
        : _faoFieldAddressOption(option),
          _typTypeOfObjectToFilterFor(typRequiredType),
          _bAllowInheritance(bAllowInheritance) {}

    FileAddressOptions _faoFieldAddressOption;
    const std::type_info* _typTypeOfObjectToFilterFor;
    bool _bAllowInheritance;
};

/// A help box.
struct HelpAttribute : PropertyAttribute {
    HelpAttribute(std::string strHelpText, std::string strTarget, std::string strShowValue)
        : _strHelpText(std::move(strHelpText)),
          _strFoldOutTarget(std::move(strTarget)),
          _strCompareValue(std::move(strShowValue)) {}

    std::string _strHelpText;
    std::string _strFoldOutTarget;
    std::string _strCompareValue;
};

/// A choice among the predefined strings of a category.
struct MagicStringsAttribute : PropertyAttribute {
    explicit MagicStringsAttribute(std::string strCategory) : _strCategory(std::move(strCategory)) {}

    std::string _strCategory;
};

// The assets of the editor's tools, which hold nothing outside the editor.
struct EmissiveTextureCombineTool {};
struct LookupTextureTool {};
struct RadiosityNormalMapConverter {};
struct TextureConverter {};
