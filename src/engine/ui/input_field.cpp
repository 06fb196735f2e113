/*
 * Edits one line of UTF-8 text in place, with a caret, a selection, the clipboard and a character
 * limit. The caret and anchor are byte offsets into the text, and the selection is whatever lies
 * between them. Typing and erasing end in ReportChange, which refreshes the labels before it tells
 * listeners. At most one field is edited at a time: starting an edit first ends the one in
 * progress, and keys and text are expected only between that start and its end.
 */
#include "engine/ui/input_field.h"

#include <algorithm>
#include <cmath>

#include "engine/object/game_object.h"
#include "engine/object/rect_transform.h"
#include "engine/platform/platform.h"
#include "engine/render/text_metrics.h"
#include "engine/render/utf8.h"
#include "engine/time/time.h"
#include "engine/ui/focus_group.h"
#include "engine/ui/input_field_caret.h"
#include "engine/ui/text.h"

namespace engine {

namespace {

// The one field being edited, shared by all fields; empty when there is none.
Ref<InputField>& EditingField() {
    static Ref<InputField> field;
    return field;
}

}  // namespace

InputField* InputField::Editing() { return EditingField().get(); }

void InputField::ActivateInputField() {
    if (editing || !CanClick()) return;
    // The other field goes first: its end stops the platform's text input, which would otherwise
    // cut off the input started below.
    if (InputField* other = Editing()) other->DeactivateInputField();
    editing = true;
    EditingField() = this;
    // Kept so that Escape can put it back.
    textBeforeEdit = text;
    caret = anchor = text.size();
    blinkFrom = Time::unscaledTime();
    Platform::StartTextInput();
}

void InputField::DeactivateInputField() {
    if (!editing) return;
    editing = false;
    if (Editing() == this) EditingField().reset();
    anchor = caret;
    Platform::StopTextInput();
    // Raised last, when the field has already let go, so a listener may start another edit.
    onEndEdit.Raise(text);
}

void InputField::SetTextWithoutNotify(std::string_view value) {
    if (!Utf8::IsValid(value)) return;
    text = Utf8::WithoutControls(value);
    // The limit counts characters while resize takes bytes: with a limit of 3, "añbc" is cut to 4
    // bytes, "añb".
    if (characterLimit > 0) text.resize(Utf8::OffsetOf(text, characterLimit));
    caret = std::min(caret, text.size());
    anchor = std::min(anchor, text.size());
}

// Returns true even for keys it ignores, so that nothing typed during an edit leaks to the popup
// or the game.
bool InputField::KeyDown(KeyCode key, bool shift, bool control) {
    const bool select = shift;
    switch (key) {
        case KeyCode::LeftArrow:
            // Without Shift an arrow collapses a selection to its near end: with 1 to 4 selected,
            // Left goes to 1 and Right to 4.
            MoveCaret(!select && caret != anchor ? std::min(caret, anchor) : Utf8::Previous(text, caret),
                      select);
            break;
        case KeyCode::RightArrow:
            MoveCaret(!select && caret != anchor ? std::max(caret, anchor) : Utf8::Next(text, caret), select);
            break;
        case KeyCode::Home:
            MoveCaret(0, select);
            break;
        case KeyCode::End:
            MoveCaret(text.size(), select);
            break;
        case KeyCode::Backspace:
            // With nothing selected, the neighbouring character is selected first, so a character
            // of several bytes is erased whole.
            if (caret == anchor) anchor = Utf8::Previous(text, caret);
            EraseSelection();
            break;
        case KeyCode::Delete:
            if (caret == anchor) anchor = Utf8::Next(text, caret);
            EraseSelection();
            break;
        case KeyCode::Return:
            DeactivateInputField();
            break;
        case KeyCode::Escape:
            Cancel();
            break;
        case KeyCode::Tab:
            // The edit ends before the focus moves on; with no group open, Tab only ends the edit.
            DeactivateInputField();
            FocusGroup::NavigateTop(shift ? Navigation::Previous : Navigation::Next);
            break;
        case KeyCode::A:
            if (control) {
                anchor = 0;
                MoveCaret(text.size(), true);
            }
            break;
        case KeyCode::C:
            if (control) Copy();
            break;
        case KeyCode::X:
            if (control) {
                Copy();
                EraseSelection();
            }
            break;
        case KeyCode::V:
            if (control) Insert(Platform::clipboardText());
            break;
        default:
            break;
    }
    return true;
}

void InputField::TypeText(std::string_view utf8) {
    if (editing) Insert(utf8);
}

void InputField::Insert(std::string_view typed) {
    if (!Utf8::IsValid(typed)) return;  // a malformed paste or event would split or invent characters
    std::string clean = Utf8::WithoutControls(typed);
    if (clean.empty()) return;
    const std::string before = text;
    const std::size_t from = std::min(caret, anchor), to = std::max(caret, anchor);
    text.erase(from, to - from);
    // The room is measured after the selection is gone: with a limit of 5 and "ell" selected in
    // "hello", pasting "abcd" keeps "abc" and gives "habco". The max covers a script having set a
    // text already over the limit.
    if (characterLimit > 0)
        clean.resize(Utf8::OffsetOf(clean, std::max(characterLimit - Utf8::Length(text), 0)));
    text.insert(from, clean);
    caret = anchor = from + clean.size();
    ReportChange(before);
}

void InputField::EraseSelection() { Erase(std::min(caret, anchor), std::max(caret, anchor)); }

void InputField::Erase(std::size_t from, std::size_t to) {
    if (to <= from) return;
    const std::string before = text;
    text.erase(from, to - from);
    caret = anchor = from;
    ReportChange(before);
}

// Extending leaves the anchor where it is, which is what makes or grows a selection.
void InputField::MoveCaret(std::size_t to, bool extend) {
    caret = std::min(to, text.size());
    if (!extend) anchor = caret;
    blinkFrom = Time::unscaledTime();
}

std::string_view InputField::selectedText() const {
    const std::size_t from = std::min(caret, anchor), to = std::max(caret, anchor);
    // A script may have shortened the text since the last Update, and substr throws on a start
    // past the end.
    return std::string_view(text).substr(std::min(from, text.size()), to - from);
}

void InputField::Copy() const {
    if (caret != anchor) Platform::SetClipboardText(std::string(selectedText()));
}

// Listeners get the restored text as a change, if it differs, and then as the end of the edit.
void InputField::Cancel() {
    const std::string before = text;
    text = textBeforeEdit;
    caret = anchor = text.size();
    ReportChange(before);
    DeactivateInputField();
}

void InputField::ReportChange(const std::string& before) {
    blinkFrom = Time::unscaledTime();
    ShowText();
    // Compared by content, so replacing a selection with the same characters raises nothing.
    if (text != before) onValueChanged.Raise(text);
}

bool InputField::caretVisible() const {
    if (!editing) return false;
    if (caretBlinkRate <= 0) return true;
    const double period = 1.0 / caretBlinkRate;
    // At 2 blinks a second the period is 0.5 s and the caret shows for the first 0.25 s. Edits and
    // caret moves restart the period, so it is visible right after them.
    return std::fmod(Time::unscaledTime() - blinkFrom, period) < period / 2;
}

// The box of the text line in the label's local space, placed by the label's alignment: text 80
// wide centred in a box 200 wide starts 60 from its left edge.
Rect InputField::LineBox() const {
    const RectTransform* rect = textComponent ? textComponent->rectTransform() : nullptr;
    if (!rect) return {};
    const Rect box = rect->rect();
    const float size = textComponent->fontSize;
    const float width = TextMetrics::Width(text, size, textComponent->font());
    float x = box.x;
    if (textComponent->horizontalAlignment() == TextAlignment::Center) x += (box.width - width) / 2;
    if (textComponent->horizontalAlignment() == TextAlignment::Right) x += box.width - width;
    float y = box.y + (box.height - size) / 2;
    if (textComponent->verticalAlignment() == TextRun::Vertical::Top) y = box.y + box.height - size;
    if (textComponent->verticalAlignment() == TextRun::Vertical::Bottom) y = box.y;
    return {x, y, width, size};
}

float InputField::CaretX(std::size_t offset) const {
    if (!textComponent) return 0;
    const std::string_view before = std::string_view(text).substr(0, std::min(offset, text.size()));
    return LineBox().x + TextMetrics::Width(before, textComponent->fontSize, textComponent->font());
}

// The character boundary nearest the point along the line.
std::size_t InputField::OffsetAt(Vector2 world) const {
    if (!textComponent) return text.size();
    const float x = textComponent->transform().worldToLocalMatrix().MultiplyPoint(world).x;
    std::size_t best = 0;
    float bestDistance = std::abs(CaretX(0) - x);
    // Steps by whole characters, so the caret cannot land inside one; on a tie the earlier
    // boundary stays.
    for (std::size_t at = Utf8::Next(text, 0); at <= text.size(); at = Utf8::Next(text, at)) {
        const float distance = std::abs(CaretX(at) - x);
        if (distance < bestDistance) {
            best = at;
            bestDistance = distance;
        }
        // The loop condition still holds at the end of the text, so the walk is stopped here.
        if (at == text.size()) break;
    }
    return best;
}

void InputField::PointerPress(Vector2 world) {
    ActivateInputField();
    // Activation puts the caret at the end, so it is moved to the press afterwards; a field that
    // refused the edit is left alone.
    if (editing) MoveCaret(OffsetAt(world), false);
}

void InputField::PointerDrag(Vector2 world) {
    if (editing) MoveCaret(OffsetAt(world), true);
}

void InputField::Activate() { ActivateInputField(); }

void InputField::Start() {
    // A label that already has a caret does not get a second one.
    if (textComponent && !textComponent->gameObject().GetComponent<InputFieldCaret>())
        textComponent->gameObject().AddComponent<InputFieldCaret>().field = this;
    ShowText();
}

// A script may write `text` directly; the caret stays on it and the labels follow.
void InputField::Update() {
    Button::Update();
    caret = std::min(caret, text.size());
    anchor = std::min(anchor, text.size());
    ShowText();
}

void InputField::OnDisable() {
    Button::OnDisable();
    // A field switched off in mid-edit still stops the text input and reports its end.
    DeactivateInputField();
}

void InputField::ShowText() {
    if (textComponent) textComponent->text = text;
    if (placeholder) placeholder->SetEnabled(text.empty());
}

}  // namespace engine
