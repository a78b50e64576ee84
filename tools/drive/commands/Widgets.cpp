// A screen for a scene of bare widgets: `listen` does with them what a screen of the game would, and writes down what
// they report, so that a script can work each one and check it.

#include <fmt/core.h>

#include <cmath>

#include "drive/script/Command.h"
#include "engine/Engine.h"
#include "mission/LevelManager.h"
#include "ui/buttons/HoldableButton.h"
#include "ui/buttons/ScrollBar.h"
#include "ui/dialogs/AlertMessage.h"
#include "ui/dialogs/ConfirmationPrompt.h"
#include "ui/dialogs/ErrorMessageDialog.h"
#include "ui/dialogs/EventCaption.h"
#include "ui/fades/MeshFadeRecursive.h"
#include "ui/meters/AttributeLine.h"
#include "ui/meters/AttributeLineBlockRow.h"
#include "ui/meters/AttributeLineItem.h"
#include "ui/text/InputField.h"
#include "ui/text/ScrollingText.h"
#include "ui/text/TypingText.h"

using namespace engine;

namespace drive {
namespace {

using CaptionColor = ScrollingTextManager::MaterialColor;

/// What the widgets have reported since `listen` or `forget`, a line each.
std::vector<std::string>& Reports() {
    // One list shared by all the handlers and by `reported`. It is created on first use and lasts
    // for the whole process, so only `listen` and `forget` empty it.
    static std::vector<std::string> reports;
    return reports;
}

void Report(std::string line) {
    Reports().push_back(std::move(line));
}

// The object may be missing or may lack a T; the message is the same for both. The result can be
// changed, as `fade` and `typing` need.
template <class T>
T& Find(const std::string& name) {
    Object* object = Session::FindObject(name);
    if (!object || !object->Get<T>()) throw Failure("'" + name + "' is not on the screen");
    return *object->Get<T>();
}

/// Dialogs wait inactive until they are shown.
template <class T>
T& FindEvenHidden() {
    // Goes through all objects, and the first one with a T wins. It suits kinds of dialog of which
    // a scene has one.
    for (const auto& object : AllObjects())
        if (T* found = object->Get<T>()) return *found;
    throw Failure("the scene has no dialog of that kind");
}

void ListenToButtons() {
    for (Clickable3DObject* button : FindAll<Clickable3DObject>())
        button->OnMouseUp.Add(button, [](Clickable3DObject& sender, int finger) {
            // A script can wait for the exact line, such as "Play clicked by 0" for a button named
            // Play.
            Report(fmt::format("{} clicked by {}", sender.Owner().Name(), finger));
        });
    // A group of tabs: the one pressed stays down, and the screen lets the others up.
    for (HoldableButton* tab : FindAll<HoldableButton>())
        tab->OnMousePressed.Add(tab, [](HoldableButton& pressed) {
            // The tabs are looked up at each press, not once in `listen`. All holdable buttons
            // found count as one group, so a scene for this command should hold a single set of
            // tabs.
            for (HoldableButton* other : FindAll<HoldableButton>())
                if (other != &pressed) other->SetState(false);
        });
}

void ListenToBars() {
    for (ScrollBar* bar : FindAll<ScrollBar>()) {
        // Done here because a bare scene has no screen that would set up its bars.
        bar->Initialize();
        bar->OnNext.Add(bar, [](ScrollBar& sender, bool up) {
            Report(fmt::format("{} {}", sender.Owner().Name(), up ? "up" : "down"));
        });
    }
}

void ListenToFields() {
    for (InputField* field : FindAll<InputField>()) {
        field->m_TextInput->OnMouseUp.Add(field, [field] {
            // The loop hides the tapped field as well, so Show has to come after it. In this way
            // one field at most is open.
            for (InputField* other : FindAll<InputField>()) other->Hide();
            // Editing starts from the text that the field shows at the moment of the tap.
            field->Show(*field->m_TextInput->m_Text);
        });
        field->InputComplete.Add(field, [](InputField& sender, const std::string& text) {
            Report(fmt::format("{} typed {}", sender.Owner().Name(), text));
        });
    }
}

void ListenToMeters() {
    for (AttributeLineItem* segment : FindAll<AttributeLineItem>()) {
        // The event names no sender, so the name of the meter is copied into the handlers. It is
        // the parent's name: every segment of a meter called Armour reports "Armour more" or
        // "Armour less".
        const std::string line = segment->Owner().Parent()->Name();
        segment->IncrementItem.Add(segment, [line] { Report(line + " more"); });
        segment->DecrementItem.Add(segment, [line] { Report(line + " less"); });
    }
}

void ListenToDialogs() {
    for (MeshFadeRecursive* panel : FindAll<MeshFadeRecursive>())
        panel->OnFadeComplete.Add(panel, [panel](FadeState fade) {
            // Any state other than FadeIn is written down as "out".
            Report(fmt::format("{} faded {}", panel->Owner().Name(), fade == FadeState::FadeIn ? "in" : "out"));
        });
    // A scene need not have every dialog; the ones that are absent are skipped without a failure.
    if (ConfirmationPrompt* prompt = ConfirmationPrompt::mSelf.Get())
        prompt->OnResponse.Add(prompt, [](Prompt& sender, bool cancelled) {
            // The pointer form of any_cast gives null instead of throwing when the prompt carries
            // no text. After `show prompt "Sell it?"` the line is "Sell it? confirmed"; with no
            // text attached it is " confirmed".
            const auto* question = std::any_cast<std::string>(&sender.Args());
            Report(fmt::format("{} {}", question ? *question : "", cancelled ? "cancelled" : "confirmed"));
        });
    if (EventCaption* caption = EventCaption::mSelf.Get())
        caption->OnFadeComplete.Add(caption, [] { Report("caption faded"); });
}

const Command kListen("listen", [](Playback& playback, Words&) {
    // Called for its effect: the functions below look through the scene without being handed the
    // session.
    playback.Game();
    // Emptied before the handlers are attached, so lines from an earlier scene cannot satisfy
    // `reported`.
    Reports().clear();
    ListenToButtons();
    ListenToBars();
    ListenToFields();
    ListenToMeters();
    ListenToDialogs();
});

const Command kFill("fill METER BOUGHT", [](Playback& playback, Words& words) {
    playback.Game();
    if (!LevelManager::mPlayerInfo)
        throw Failure("a meter needs a save game for its points; `save points N` makes one");
    Object* meter = Session::FindObject(words.Take());
    const int bought = words.TakeInt();
    // The two kinds of meter have a method of the same name but are looked up as separate types.
    // An unknown name gives null in both branches and ends in the same failure as an object that
    // is no meter.
    if (AttributeLine* line = meter ? meter->Get<AttributeLine>() : nullptr) {
        line->SetMaterialsForFilledCount(bought);
    } else if (AttributeLineBlockRow* row = meter ? meter->Get<AttributeLineBlockRow>() : nullptr) {
        row->SetMaterialsForFilledCount(bought);
    } else {
        throw Failure("no meter of that name is on the screen");
    }
    playback.Game().RunFrames();
});

const Command kShow(
    "show prompt QUESTION | error MESSAGE | alert TITLE MESSAGE SECONDS | caption TEXT COLOUR [SECONDS] | "
    "floating TEXT COLOUR X Y | typing LABEL TEXT",
    [](Playback& playback, Words& words) {
        playback.Game();
        if (words.TakeIf("prompt")) {
            if (!ConfirmationPrompt::mSelf) throw Failure("the scene has no prompt");
            const std::string question = words.Take();
            // The question is given twice, once to be shown and once as data that comes back with
            // the answer, where ListenToDialogs puts it into the report.
            ConfirmationPrompt::mSelf->Show(question, question);
        } else if (words.TakeIf("error")) {
            // This dialog is searched for among all objects, inactive ones included.
            FindEvenHidden<ErrorMessageDialog>().Show(words.Take());
        } else if (words.TakeIf("alert")) {
            if (!AlertMessage::mSelf) throw Failure("the scene has no alert");
            const std::string title = words.Take();
            const std::string message = words.Take();
            AlertMessage::mSelf->Show(title, message, kWhite, words.TakeFloat());
        } else if (words.TakeIf("caption")) {
            if (!EventCaption::mSelf) throw Failure("the scene has no event caption");
            const std::string text = words.Take();
            // The colour is that of the floating captions' material with the given name; white
            // stands in when there is no such material.
            const Ref<Material> material = ScrollingTextManager::GetMaterialForColor(words.TakeEnum<CaptionColor>());
            const Color color = material ? material->GetColor() : kWhite;
            EventCaption::mSelf->Show(text, color, words.IsEmpty() ? 0.65f : words.TakeFloat());
        } else if (words.TakeIf("floating")) {
            const std::string text = words.Take();
            const auto color = words.TakeEnum<CaptionColor>();
            const float x = words.TakeFloat();
            const Vec3 origin(x, words.TakeFloat(), -1.f);
            // The captions come from a limited stock, and null means that all of them are busy.
            ScrollingText* caption = ScrollingTextManager::GetAvailableScrollingText();
            if (!caption) throw Failure("every floating caption is in use");
            caption->ShowScrolling(text, origin, {0.f, 0.004f}, 1.5f, color);
        } else if (words.TakeIf("typing")) {
            auto& label = Find<TypingText>(words.Take());
            label.SetText(words.Take());
        } else {
            // The command may name itself inside its own definition, since the lambda runs only
            // later, when the constant is complete. At namespace scope nothing has to be captured.
            throw Failure("show what? " + std::string(kShow.usage));
        }
        // Shared by all the forms above, so what was shown has had frames to appear before the
        // next command.
        playback.Game().RunFrames();
    });

// Only starts the fade; no frames are run here. Once later commands have run enough of them,
// `reported "PANEL faded in"` can tell that it is over.
const Command kFade("fade in|out PANEL", [](Playback& playback, Words& words) {
    playback.Game();
    const bool in = words.TakeIf("in");
    if (!in && !words.TakeIf("out")) throw Failure("fade in or out?");
    auto& panel = Find<MeshFadeRecursive>(words.Take());
    in ? panel.StartFadeIn(2.f) : panel.StartFadeOut(2.f);
});

const Command kForget("forget", [](Playback&, Words&) { Reports().clear(); });

// Compares whole lines. A line stays true once reported, so use `forget` before checking that
// something happens again.
const Condition kReported("reported LINE", [](Session&, Words& words) {
    return std::ranges::find(Reports(), words.Take()) != Reports().end();
});

const Condition kHeld("held NAME",
                      [](Session&, Words& words) { return Find<HoldableButton>(words.Take()).IsPressed(); });

const Condition kKnob("knob NAME PERCENT", [](Session&, Words& words) {
    const float percentage = Find<ScrollBar>(words.Take()).CurrentPercentage();
    // The bar gives a fraction, rounded here to the nearest whole percent: 0.256 counts as 26.
    return std::lround(percentage * 100.f) == words.TakeInt();
});

}  // namespace
}  // namespace drive
