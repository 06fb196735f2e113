#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "engine/input/key_code.h"
#include "engine/math/color.h"
#include "engine/math/rect.h"
#include "engine/math/vector.h"
#include "engine/object/event.h"
#include "engine/object/ref.h"
#include "engine/ui/button.h"

namespace engine {

class Text;

// A one-line text box of the UI canvas (the player's name). A press on it, or Submit (Enter, Space, A)
// while the popup's focus is on it, starts the edit: the platform's text input is switched on, typed text
// goes in at the caret, and keys belong to the field (nothing reaches the game or the popup's focus):
// Left/Right/Home/End move the caret by whole characters (with Shift they select), Backspace and Delete
// remove a character or the selection, Ctrl+A selects everything, Ctrl+C/X/V copy, cut and paste through
// the platform's clipboard. Enter, Tab (which then moves the popup's focus on) or a press anywhere else
// ends the edit (onEndEdit); Escape puts back the text the edit started from and ends it too. Text that is
// not well-formed UTF-8 is refused whole; control characters are left out; at most `characterLimit`
// characters are kept. While editing, the caret blinks on real time and the selection is lit (drawn by
// an InputFieldCaret the field puts on its text's object). It is a Button for its looks and its focus.
class InputField : public Button {
public:
    // The text, in UTF-8, shown by `textComponent`; `placeholder` shows while it is empty.
    std::string text;
    // Characters (not bytes) kept at most; 0 for no limit.
    int characterLimit = 0;
    Ref<Text> textComponent;
    Ref<Text> placeholder;
    Color caretColor = Color::white();
    Color selectionColor{0.45f, 0.8f, 1.0f, 0.45f};
    // Blinks of the caret per second of real time (0: it does not blink); width in canvas units.
    float caretBlinkRate = 0.85f;
    float caretWidth = 4;

    // Raised with the text after each change an edit makes, and with the final text when an edit ends.
    Event<const std::string&> onValueChanged;
    Event<const std::string&> onEndEdit;

    // Whether the field is being edited. (Button::isFocused, the popup's focus rim, is a different thing.)
    bool isFocused() const { return editing; }
    // The field being edited, or null; one at a time.
    static InputField* Editing();

    // Starts the edit (ending another field's), the caret after the text.
    void ActivateInputField();
    // Ends the edit, raising onEndEdit; nothing when not editing.
    void DeactivateInputField();
    // Replaces the text without raising onValueChanged, by the typing rules (refused when malformed).
    void SetTextWithoutNotify(std::string_view value);

    // The event system's feed while the field is being edited. KeyDown returns true for every key: the
    // field keeps them all.
    bool KeyDown(KeyCode key, bool shift, bool control);
    void TypeText(std::string_view utf8);
    // A press and a drag at world points of the canvas: they place the caret and select.
    void PointerPress(Vector2 world);
    void PointerDrag(Vector2 world);

    // The caret and the other end of the selection, as byte offsets at character boundaries.
    std::size_t caretPosition() const { return caret; }
    std::size_t selectionAnchor() const { return anchor; }
    std::string_view selectedText() const;
    // Whether the blinking caret shows this frame.
    bool caretVisible() const;
    // Where the text's line lies, and the x of a byte offset of it, in the text component's local space.
    Rect LineBox() const;
    float CaretX(std::size_t offset) const;

protected:
    void Activate() override;
    void Start() override;
    void Update() override;
    void OnDisable() override;

private:
    // Puts well-formed text in at the caret in place of the selection, cut to the limit.
    void Insert(std::string_view typed);
    void EraseSelection();
    void Erase(std::size_t from, std::size_t to);
    void MoveCaret(std::size_t to, bool extend);
    void Copy() const;
    void Cancel();
    void ReportChange(const std::string& before);
    std::size_t OffsetAt(Vector2 world) const;
    void ShowText();

    std::size_t caret = 0;
    std::size_t anchor = 0;
    std::string textBeforeEdit;
    double blinkFrom = 0;
    bool editing = false;
};

}  // namespace engine
