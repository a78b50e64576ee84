#pragma once

#include "ui/fades/TextMeshFade.h"

/// A pooled caption of the bonus game that shows at full strength, fades, and is then free again.
class IsoMiniGame_FadingMessage : public engine::Component {
public:
    static constexpr int limit = 25;

    static void Describe(engine::Description<IsoMiniGame_FadingMessage>& type);
    /// Wraps it. Blanks and the word that opens a line are not counted, so lines run over the limit.
    static std::string FormatCaption(std::string_view caption);

    void ShowMessage(engine::Vec3 position, std::string_view caption);

private:
    void OnCreate() override;

    engine::Handle<TextMeshFade> m_TextMeshFade;
};
