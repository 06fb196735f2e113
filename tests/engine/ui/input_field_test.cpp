#include "engine/ui/input_field.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "engine/platform/platform.h"
#include "engine/render/render_system.h"
#include "engine/ui/button.h"
#include "engine/ui/focus_group.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "support/draw_probe.h"
#include "support/ui_fixture.h"

using namespace engine;

namespace {

// A 600 x 100 field centred at canvas (960, 540), its text left-aligned at 40 units a line. Headless text
// is half a line height per character, so the boundary after character i lies at canvas x 660 + 20 i.
class InputFieldTest : public test::UiTest {
protected:
    InputFieldTest() {
        GameObject& box = Control({960, 540}, {600, 100}, "Field");
        box.AddComponent<Image>();
        field = &box.AddComponent<InputField>();
        label = &Control(box, {300, 50}, {600, 100}, "Text").AddComponent<Text>();
        label->fontSize = 40;
        label->alignment = Text::Alignment::MiddleLeft;
        hint = &Control(box, {300, 50}, {600, 100}, "Placeholder").AddComponent<Text>();
        hint->text = "Your name";
        field->textComponent = label;
        field->placeholder = hint;
        subscriptions.Add(field->onValueChanged, [this](const std::string& t) { changes.push_back(t); });
        subscriptions.Add(field->onEndEdit, [this](const std::string& t) { ends.push_back(t); });
        Frames(1);
    }
    ~InputFieldTest() override {
        if (field->isFocused()) field->DeactivateInputField();
    }

    // Feeds one step: "#Name" is a key ("#S-Left" with Shift, "#C-V" with Ctrl), anything else typed text.
    void Feed(const std::string& step) {
        if (step.empty() || step[0] != '#') {
            events.TextInput(step);
            return;
        }
        static const std::map<std::string, KeyCode> keys{{"Left", KeyCode::LeftArrow},
                                                         {"Right", KeyCode::RightArrow},
                                                         {"Home", KeyCode::Home},
                                                         {"End", KeyCode::End},
                                                         {"Backspace", KeyCode::Backspace},
                                                         {"Delete", KeyCode::Delete},
                                                         {"Return", KeyCode::Return},
                                                         {"Escape", KeyCode::Escape},
                                                         {"Tab", KeyCode::Tab},
                                                         {"Space", KeyCode::Space},
                                                         {"A", KeyCode::A},
                                                         {"C", KeyCode::C},
                                                         {"X", KeyCode::X},
                                                         {"V", KeyCode::V}};
        std::string name = step.substr(1);
        const bool shift = name.rfind("S-", 0) == 0, control = name.rfind("C-", 0) == 0;
        if (shift || control) name = name.substr(2);
        events.KeyDown(keys.at(name), shift, control);
    }
    void Edit(const std::vector<std::string>& steps) {
        Tap({1200, 540});
        for (const std::string& step : steps) Feed(step);
    }
    static float BoundaryX(int characters) { return 660.0f + 20.0f * static_cast<float>(characters); }

    InputField* field = nullptr;
    Text* label = nullptr;
    Text* hint = nullptr;
    std::vector<std::string> changes;
    std::vector<std::string> ends;
    Subscriptions subscriptions;
};

TEST_F(InputFieldTest, APressStartsTheEditAndAPressElsewhereEndsIt) {
    EXPECT_FALSE(field->isFocused());
    Tap({900, 540});
    EXPECT_TRUE(field->isFocused());
    EXPECT_EQ(InputField::Editing(), field);
    EXPECT_TRUE(Platform::textInputActive());
    Feed("Ne");
    Feed("o");
    Tap({200, 200});  // nothing there: still a press elsewhere
    EXPECT_FALSE(field->isFocused());
    EXPECT_FALSE(Platform::textInputActive());
    EXPECT_EQ(ends, std::vector<std::string>{"Neo"});
    EXPECT_EQ(changes, (std::vector<std::string>{"Ne", "Neo"}));
}

// Each case: what is fed after a press on the field's right end (the caret after any text), and the text
// and caret (in bytes) it leaves.
struct EditCase {
    const char* name;
    std::vector<std::string> steps;
    std::string text;
    std::size_t caret;
};

class InputFieldEditTest : public InputFieldTest, public ::testing::WithParamInterface<EditCase> {};

TEST_P(InputFieldEditTest, EditsWholeCharacters) {
    const EditCase& c = GetParam();
    Edit(c.steps);
    EXPECT_EQ(field->text, c.text);
    EXPECT_EQ(field->caretPosition(), c.caret);
    EXPECT_EQ(label->text, c.text) << "the label shows the text";
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Cases, InputFieldEditTest, ::testing::Values(
    EditCase{"Typed", {"h\xC3\xA9", "llo"}, "h\xC3\xA9llo", 6},
    EditCase{"BackspaceTakesATwoByteCharacter", {"a\xC3\xB1" "b", "#Left", "#Backspace"}, "ab", 1},
    EditCase{"DeleteTakesAThreeByteCharacter", {"\xE6\x97\xA5\xE6\x9C\xAC", "#Home", "#Delete"}, "\xE6\x9C\xAC", 0},
    EditCase{"BackspaceTakesAFourByteCharacter", {"a\xF0\x9F\x98\x80" "b", "#Left", "#Backspace"}, "ab", 1},
    EditCase{"ShiftSelectsAndTypingReplaces", {"abc", "#S-Left", "#S-Left", "X"}, "aX", 2},
    EditCase{"SelectAllAndErase", {"abc", "#C-A", "#Backspace"}, "", 0},
    EditCase{"ShiftHomeThenDelete", {"abc", "#Left", "#S-Home", "#Delete"}, "c", 0},
    EditCase{"RightEndsASelectionAtItsRightEdge", {"abc", "#Home", "#S-End", "#Right", "d"}, "abcd", 4},
    EditCase{"LeftEndsASelectionAtItsLeftEdge", {"abc", "#S-Left", "#S-Left", "#Left", "X"}, "aXbc", 2},
    EditCase{"NothingBeforeTheStartOrAfterTheEnd", {"ab", "#Delete", "#Home", "#Backspace", "#Left"}, "ab", 0},
    EditCase{"ControlCharactersAreLeftOut", {"a\tb\nc\x7F" "d\xC2\x85" "e"}, "abcde", 5},
    EditCase{"ATruncatedCharacterIsRefused", {"a\xC3", "z"}, "z", 1},
    EditCase{"AStrayContinuationIsRefused", {"\x80" "a"}, "", 0},
    EditCase{"AnOverlongFormIsRefused", {"\xC0\xAF"}, "", 0},
    EditCase{"ASurrogateIsRefused", {"\xED\xA0\x80"}, "", 0},
    EditCase{"BeyondTheLastCodePointIsRefused", {"\xF4\x90\x80\x80"}, "", 0},
    EditCase{"KeysTypeNothingByThemselves", {"#Space", "#A", "#V"}, "", 0}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

// The limit counts characters, not bytes, and never splits one; a selection typed over makes room first.
struct LimitCase {
    const char* name;
    std::vector<std::string> steps;
    std::string text;
};

class InputFieldLimitTest : public InputFieldTest, public ::testing::WithParamInterface<LimitCase> {};

TEST_P(InputFieldLimitTest, KeepsAtMostTheLimit) {
    field->characterLimit = 5;
    Edit(GetParam().steps);
    EXPECT_EQ(field->text, GetParam().text);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Cases, InputFieldLimitTest, ::testing::Values(
    LimitCase{"Ascii", {"abcdefg"}, "abcde"},
    LimitCase{"TwoByteCharacters", {"\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9"},
              "\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9"},
    LimitCase{"TheLastRoomTakesOneWholeCharacter", {"abcd", "\xE6\x97\xA5\xE6\x9C\xAC"}, "abcd\xE6\x97\xA5"},
    LimitCase{"FullStaysFull", {"abcde", "f", "#Home", "g"}, "abcde"},
    LimitCase{"ASelectionMakesRoom", {"abcde", "#S-Left", "XY"}, "abcdX"}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

TEST_F(InputFieldTest, CopyCutAndPasteGoThroughTheClipboard) {
    Edit({"hello", "#C-A", "#C-C"});
    EXPECT_EQ(Platform::clipboardText(), "hello");
    Feed("#End");
    Feed("#C-V");
    EXPECT_EQ(field->text, "hellohello");
    Feed("#S-Left");
    Feed("#S-Left");
    Feed("#C-X");
    EXPECT_EQ(field->text, "hellohel");
    EXPECT_EQ(Platform::clipboardText(), "lo");
    Feed("#C-C");  // nothing selected: the clipboard keeps what it has
    EXPECT_EQ(Platform::clipboardText(), "lo");
}

// A paste of malformed bytes changes nothing; one with line breaks comes in on one line.
TEST_F(InputFieldTest, APasteIsCheckedLikeTyping) {
    Edit({"ok"});
    Platform::SetClipboardText(
        "\xE6\x97"
        "bad\xFF");
    Feed("#C-V");
    EXPECT_EQ(field->text, "ok");
    Platform::SetClipboardText("a\r\nb");
    Feed("#C-V");
    EXPECT_EQ(field->text, "okab");
    EXPECT_EQ(changes, (std::vector<std::string>{"ok", "okab"})) << "the refused paste changed nothing";
}

TEST_F(InputFieldTest, EnterKeepsTheEditAndEscapePutsTheOldTextBack) {
    Edit({"Ann", "#Return"});
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(ends, std::vector<std::string>{"Ann"});
    Edit({"#Backspace", "#Backspace", "Z", "#Escape"});
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(field->text, "Ann");
    EXPECT_EQ(ends, (std::vector<std::string>{"Ann", "Ann"}));
    EXPECT_EQ(changes.back(), "Ann") << "the restored text is reported";
}

// While the field is edited every key is its own, so none reaches the popup or the game; afterwards keys
// are free again.
TEST_F(InputFieldTest, TheFieldTakesEveryKeyWhileEdited) {
    EXPECT_FALSE(events.KeyDown(KeyCode::Space, false, false));
    EXPECT_FALSE(events.TextInput("a"));
    Tap({900, 540});
    for (KeyCode key : {KeyCode::Space, KeyCode::UpArrow, KeyCode::LeftArrow, KeyCode::W, KeyCode::F9})
        EXPECT_TRUE(events.KeyDown(key, false, false));
    EXPECT_TRUE(events.TextInput("a"));
    EXPECT_TRUE(events.KeyDown(KeyCode::Return, false, false));
    EXPECT_FALSE(events.KeyDown(KeyCode::Space, false, false));
    EXPECT_EQ(field->text, "a");
}

// In a popup the field takes the focus like a button: Submit starts the edit and Tab ends it, moving the
// focus on.
TEST_F(InputFieldTest, ThePopupFocusReachesTheField) {
    Button& ok = Control({960, 300}, {200, 110}, "Ok").AddComponent<Button>();
    auto& group = canvasRoot->AddComponent<FocusGroup>();
    group.firstSelected = field;
    Frames(1);
    events.Navigate(Navigation::Submit);
    EXPECT_TRUE(field->isFocused());
    Feed("Kai");
    Feed("#Tab");
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(group.focused(), &ok);
    EXPECT_EQ(ends, std::vector<std::string>{"Kai"});
}

// A press puts the caret on the nearest boundary; a drag from there selects up to the pointer.
TEST_F(InputFieldTest, PressesPlaceTheCaretAndDragsSelect) {
    Edit({"abcdef"});
    events.PointerDown(1, Pixel({BoundaryX(2) + 6, 540}));
    EXPECT_EQ(field->caretPosition(), 2u);
    events.PointerMove(1, Pixel({BoundaryX(5) - 4, 530}));
    events.PointerUp(1);
    EXPECT_EQ(field->selectedText(), "cde");
    events.PointerDown(1, Pixel({1240, 540}));  // past the text's end
    events.PointerUp(1);
    EXPECT_EQ(field->caretPosition(), 6u);
    EXPECT_EQ(field->selectedText(), "");
    EXPECT_TRUE(field->isFocused()) << "presses on the field keep the edit";
}

TEST_F(InputFieldTest, ThePlaceholderShowsWhileTheTextIsEmpty) {
    EXPECT_TRUE(hint->enabled());
    Edit({"x"});
    EXPECT_FALSE(hint->enabled());
    Feed("#Backspace");
    EXPECT_TRUE(hint->enabled());
}

// The caret is drawn on the text's line after the last character typed, and blinks on real time: shown
// for half of each period, also while the game's clock stands still. An edit shows it at once.
TEST_F(InputFieldTest, TheCaretBlinksAtItsPlace) {
    Time::SetTimeScale(0);
    Edit({"ab"});
    auto caretsAt = [](float x) {
        RenderSystem render;
        const DrawPass& ui = render.Build().pass(DrawList::PassId::Ui);
        int found = 0;
        for (const DrawCommand& command : ui.commands) {
            const Aabb box = test::DrawProbe::Bounds(ui, command);
            if (command.kind == DrawCommand::Kind::Mesh && std::abs(box.min.x - (x - 2)) < 1e-3f &&
                std::abs(box.max.x - (x + 2)) < 1e-3f && std::abs(box.min.y - 520) < 1e-3f)
                ++found;
        }
        return found;
    };
    const float period = 1 / field->caretBlinkRate;
    EXPECT_EQ(caretsAt(BoundaryX(2)), 1);
    Frames(static_cast<int>(period * 0.75f * 60));
    EXPECT_FALSE(field->caretVisible());
    EXPECT_EQ(caretsAt(BoundaryX(2)), 0);
    Frames(static_cast<int>(period * 0.5f * 60));
    EXPECT_TRUE(field->caretVisible());
    Frames(static_cast<int>(period * 0.5f * 60));
    ASSERT_FALSE(field->caretVisible());
    Feed("c");
    EXPECT_TRUE(field->caretVisible());
    EXPECT_EQ(caretsAt(BoundaryX(3)), 1);
    Time::SetTimeScale(1);
}

TEST_F(InputFieldTest, HidingTheFieldEndsTheEdit) {
    Edit({"q"});
    field->gameObject().SetActive(false);
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(InputField::Editing(), nullptr);
    EXPECT_FALSE(Platform::textInputActive());
    EXPECT_EQ(ends, std::vector<std::string>{"q"});
}

// Only one field is edited at a time: starting another ends the first.
TEST_F(InputFieldTest, StartingAnotherFieldEndsTheFirst) {
    GameObject& box = Control({960, 300}, {600, 100}, "Second");
    box.AddComponent<Image>();
    InputField& second = box.AddComponent<InputField>();
    Frames(1);
    Edit({"one"});
    Tap({960, 300});
    EXPECT_FALSE(field->isFocused());
    EXPECT_TRUE(second.isFocused());
    EXPECT_TRUE(Platform::textInputActive());
    Feed("two");
    EXPECT_EQ(second.text, "two");
    EXPECT_EQ(field->text, "one");
    second.DeactivateInputField();
}

}  // namespace
