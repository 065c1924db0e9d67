#pragma once

// One window without a toolkit: what each control holds and shows, and the
// rules by which events reach the tool's handlers. The tool's core binds its
// handlers to the controls and changes them only through this model; the Qt
// layer (forms/) mirrors the model into widgets after every event and turns
// the user's input into the events below.
//
// The rules, here and nowhere else:
// - Writing a text into an edit that differs from the one it holds raises the
//   edit's change handler at once, nested inside the writer; an equal text
//   raises nothing. The nested handler behaves as if the writer had called it:
//   what it throws comes out of the write.
// - Every event runs under one guard: an exception that leaves the outermost
//   handler ends only that event and becomes one error box text
//   (ErrorBoxTexts); the state stays as the handler left it. A broken
//   contract (std::logic_error, notation::ContractError) is no error of the
//   user's: it passes the guard and leaves the event function.
// - Change handlers nest at most kMaxNestedChanges deep: a handler whose
//   writes keep raising changes is a broken contract, not a stack overflow.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "formmodel/design.h"
#include "formmodel/spoken.h"
#include "notation/number_text.h"

namespace formmodel {

// A key going down, as a key-down handler sees it: the virtual-key code (F1
// is 112, letters their capitals, digits 48 to 57, the ^ key 220) and the
// held modifiers. The handler sets `consumed` to take the key for itself.
struct KeyDown {
  std::uint16_t key = 0;
  bool shift = false;
  bool alt = false;
  bool ctrl = false;
  bool consumed = false;
};

// What changed in a control since the mirror last looked (bits).
enum Aspect : std::uint16_t {
  kTextAspect = 1,
  kVisibleAspect = 2,
  kEnabledAspect = 4,
  kCheckedAspect = 8,
  kItemsAspect = 16,
  kItemIndexAspect = 32,
  kPositionAspect = 64,
  kFontColorAspect = 128,
};

class FormModel {
 public:
  using Handler = std::function<void()>;
  using KeyPressHandler = std::function<void(char32_t& key)>;
  using KeyDownHandler = std::function<void(KeyDown& key)>;
  // The width in pixels of a control showing `text` (auto-size labels).
  using TextWidth = std::function<int(ControlId control, std::string_view text)>;

  // Every control of `design` with its design state; texts marked localized
  // take `separator` in place of their commas. No handler is bound yet. The
  // table `design.controls` must outlive the model (tables are constants).
  FormModel(const FormDesign& design, notation::DecimalSeparator separator);

  FormModel(const FormModel&) = delete;
  FormModel& operator=(const FormModel&) = delete;

  const FormDesign& Design() const { return design_; }
  notation::DecimalSeparator Separator() const { return separator_; }
  int Count() const { return static_cast<int>(state_.controls_.size()); }
  const ControlDesign& DesignOf(ControlId control) const;

  // The control of that name. Throws notation::ContractError for an unknown
  // name. Every other function throws it for an id that is no control's.
  // The cores name their controls by constants (ControlIn) instead.
  ControlId Id(std::string_view name) const;

  // Throws notation::ContractError unless the model was built from the table
  // `controls`: ids found in a table while compiling are places in that very
  // table, and would name other controls of another design.
  void RequireControls(std::span<const ControlDesign> controls) const;

  // How deep change handlers may nest: a write raises a change whose handler
  // writes again, and so on. The tools nest three deep at the most.
  static constexpr int kMaxNestedChanges = 32;

  // --- Binding (the tool's core) ---------------------------------------------
  // Each throws notation::ContractError for a control of another kind, whose
  // handler would never run (FormModelOf refuses it while compiling).

  // Edit: its text changed (user or program).
  void OnChange(ControlId edit, Handler handler);
  // Edit: sees each typed character first; replaces it or sets it to 0 to drop it.
  void OnKeyPress(ControlId edit, KeyPressHandler handler);
  // Radio button or radio group: clicked.
  void OnClick(ControlId control, Handler handler);
  // Spin button: its upper or lower arrow.
  void OnUpClick(ControlId spin_button, Handler handler);
  void OnDownClick(ControlId spin_button, Handler handler);
  // The form's own keys: first the key down, then the character it types.
  void OnFormKeyDown(KeyDownHandler handler) { form_key_down_ = std::move(handler); }
  void OnFormKeyPress(KeyPressHandler handler) { form_key_press_ = std::move(handler); }
  // The window itself took the focus: started, back from an error box or
  // another window, or left by its only control.
  void OnFormActivate(Handler handler) { form_activate_ = std::move(handler); }

  // --- State (read and written by the core, mirrored by the window) ----------

  const std::string& Text(ControlId control) const { return At(control).text; }
  // Edits raise their change handler for a differing text (see the rules);
  // throws what that handler threw, and notation::ContractError for a change
  // nested deeper than kMaxNestedChanges. Other controls just take the text.
  void SetText(ControlId control, std::string_view text);

  bool Visible(ControlId control) const { return At(control).visible; }
  void SetVisible(ControlId control, bool visible);
  bool Enabled(ControlId control) const { return At(control).enabled; }
  void SetEnabled(ControlId control, bool enabled);

  // Radio buttons: checking one unchecks the others of its set. No event.
  bool Checked(ControlId radio_button) const { return At(radio_button).checked; }
  void SetChecked(ControlId radio_button);
  // The radio button of the set around `any_member` that is checked; -1 when none is.
  ControlId CheckedInSet(ControlId any_member) const;

  // Radio groups and list boxes: the lines and the selected one (-1: none).
  // No event. A list box designed `sorted` holds its lines in ascending byte
  // order; the selection follows its line there.
  //   sorted: SetItems(list, {"F3: 1", "F1: 7"}, 0) gives {"F1: 7", "F3: 1"}, 1
  const std::vector<std::string>& Items(ControlId control) const { return At(control).items; }
  void SetItems(ControlId control, std::vector<std::string> items, int item_index = -1);
  int ItemIndex(ControlId control) const { return At(control).item_index; }
  void SetItemIndex(ControlId control, int item_index);

  // Place in the parent, and size: an auto-size label measures its text.
  int Left(ControlId control) const { return At(control).left; }
  int Top(ControlId control) const { return At(control).top; }
  void Move(ControlId control, int left, int top);
  int Width(ControlId control) const;
  // Measures auto-size labels; until set, every character is 6 pixels wide.
  void SetTextWidth(TextWidth text_width) { text_width_ = std::move(text_width); }
  // Every character (code point) `pixels` wide: FixedPitch(6)(id, "2,5V") == 24.
  static TextWidth FixedPitch(int pixels);

  Color FontColor(ControlId control) const { return At(control).font_color; }
  void SetFontColor(ControlId control, Color color);

  // The form's client area and caption.
  int ClientWidth() const { return state_.client_width_; }
  int ClientHeight() const { return state_.client_height_; }
  void SetClientSize(int width, int height);
  const std::string& Caption() const { return state_.caption_; }
  void SetCaption(std::string_view caption);

  // --- Events (the user, through the window; the window's start) -------------
  // Each runs under the guard and returns whether its handlers ran to the end.

  // Runs `handler` as one event (FormCreate).
  bool Run(const Handler& handler);
  // The user changed the edit's text (typing, pasting, undo): it takes the
  // text and, when it differs, raises the change handler.
  bool UserEdit(ControlId edit, std::string_view text);
  // The edit's key-press handler on a typed character; `key` becomes 0 when
  // the character is to be dropped. True when there is a character to type.
  bool FilterKey(ControlId edit, char32_t& key);
  // A text pasted into the edit, as if typed character by character: each
  // passes the key-press handler, dropped characters leave no trace.
  //   an edit that drops '-' and maps 'k' to 'K': "-4k7" -> "4K7"
  std::string FilterText(ControlId edit, std::string_view text);
  // A radio button clicked: it is checked, then its click handler runs (also
  // when it was checked already).
  bool Click(ControlId radio_button);
  // A radio group's item chosen: selected, then the click handler runs when
  // it is another item than before.
  bool ChooseItem(ControlId radio_group, int item_index);
  bool ClickUp(ControlId spin_button);
  bool ClickDown(ControlId spin_button);
  bool FormKeyDown(KeyDown& key);
  bool FormKeyPress(char32_t& key);
  bool Activate();

  // --- What the window and tests read after events ----------------------------

  // The error boxes raised and not taken yet, oldest first, each as the box
  // shows it (with the full stop of notation::ErrorBoxText).
  const std::vector<std::string>& ErrorBoxTexts() const { return error_box_texts_; }
  // Hands them over (the window shows them; a test compares them) and forgets
  // them, so that a long session of failing events keeps no texts.
  std::vector<std::string> TakeErrorBoxTexts() { return std::exchange(error_box_texts_, {}); }

  // --- What a screen reader is told ------------------------------------------

  // When an announcement is to be spoken: at once (a click, a key that
  // finishes a computation), or once the user pauses (typing), so that it
  // does not drown the echo of each key.
  enum class Urgency : std::uint8_t { kNow, kWhenIdle };
  struct Announcement {
    std::string text;
    Urgency urgency = Urgency::kNow;
  };
  // A handler's own announcement for the event that runs; a later one in the
  // same event replaces it, and it replaces the results the event changed.
  void Announce(std::string text, Urgency urgency = Urgency::kNow);
  // A result that no single control shows, told like the results: `spoken`
  // gives what is to be said of it now ("U2 von 2,475 bis 2,525 Volt"; ""
  // while there is nothing), and it is said after the results whenever that
  // differs from what the listener heard last.
  // Its `failed` is said as the design's failure word when a result failed
  // in the same announcement, as its own text otherwise.
  void AddSpokenSummary(std::function<Heard()> spoken);
  // The announcement of the events since the last call, if any, and forgets
  // it. After UserEdit (kWhenIdle), Click, ChooseItem, ClickUp and ClickDown
  // (kNow) without an announcement of their own: what of the results
  // (controls with announce_changes, then the summaries) reads otherwise
  // than the listener last heard it (AnnouncementSpoken), or shows now,
  // visible ones only, as formmodel::ChangesSpoken says it (fields the
  // program set first, failures once as the design's failure word). A click
  // on a radio button chooses what the window computes: it says every result
  // label shown, changed or not. The user's own typing in a field is never
  // said back. An announcement with an empty text tells the window that the
  // one it holds has become void.
  //   a spin step on R1: "R1 1K8, Strom 1,515152mA, U2 erreicht 2,727273V"
  std::optional<Announcement> TakeAnnouncement();
  // The window has spoken the announcement it took last. Until it has, each
  // new announcement covers what that one said too: a pending announcement
  // that the window drops for a newer one loses nothing.
  void AnnouncementSpoken();
  // How a control is read: a named label as "<accessible name> <spoken
  // value>" (formmodel::SpokenResult) followed by the texts of the visible
  // labels read with it, an edit as "<accessible name> <text>", any other
  // control as its text; failure marks as the design's word.
  //   "Delta 396,1704mV (7,92%)"
  std::string SpokenText(ControlId control) const;
  // How line `index` of a list box or radio group is read: its text with
  // the failure marks as the design's word. "" for no such line.
  std::string SpokenItem(ControlId control, int index) const;

  // Calls `visit(control, aspects)` for every control changed since the last
  // call, and forgets the changes. Form-level changes (client size, caption)
  // come with control -1 and kPositionAspect / kTextAspect.
  void TakeChanges(const std::function<void(ControlId control, std::uint16_t aspects)>& visit);

  // --- The state as a value ----------------------------------------------------

 private:
  // What one control holds and shows, and what of it changed since the
  // window last looked (Aspect bits).
  struct Shown {
    std::string text;
    std::vector<std::string> items;
    int item_index = -1;
    int left = 0;
    int top = 0;
    Color font_color = kDefaultColor;
    bool visible = true;
    bool enabled = true;
    bool checked = false;
    std::uint16_t changed = 0;
  };

 public:
  // Everything the controls and the form hold (texts, lines, selections,
  // visibility, enabled and checked states, places, font colours, client
  // size, caption), the changes the window has not taken yet, and what the
  // listener heard and is still to hear: a value apart from the handlers,
  // which the model binds once.
  class State {
   private:
    friend class FormModel;
    std::vector<Shown> controls_;
    std::vector<ControlId> changed_;
    std::uint16_t form_changed_ = 0;
    int client_width_ = 0;
    int client_height_ = 0;
    std::string caption_;
    std::optional<Announcement> announcement_;
    // What the listener heard last (none before the first user event), what
    // the announcement waiting to be taken would have told, and what the one
    // the window took and has not spoken yet tells.
    std::optional<std::vector<Heard>> said_;
    std::optional<std::vector<Heard>> announcement_hearing_;
    std::optional<std::vector<Heard>> unspoken_hearing_;
  };
  const State& CurrentState() const { return state_; }
  // The model holds `state` again, a state of this model (CurrentState; a
  // notation::ContractError for another model's): its controls, form,
  // pending changes and listener are as they were then. No handler runs;
  // the error box texts stay. wemblor's command line starts every
  // expression so from the state the window starts with.
  void SetState(const State& state);

 private:
  // The handlers bound to one control.
  struct Handlers {
    Handler change;
    Handler click;
    Handler up;
    Handler down;
    KeyPressHandler key_press;
  };

  const Shown& At(ControlId control) const;
  Shown& At(ControlId control);
  Handlers& HandlersOf(ControlId control, std::initializer_list<Kind> kinds);
  // The set of a radio button: the radio buttons sharing its parent, in
  // design order (none for another control).
  std::span<const ControlId> RadioSetOf(ControlId control) const;
  void Mark(ControlId control, std::uint16_t aspects);
  template <class Body>
  bool Guarded(Body&& body);
  // Runs `body` as a user's event that announces the results it changes
  // (except those of `typed_in`, the edit the user typed in), or every one
  // it shows with `every_result`.
  template <class Body>
  bool Announced(Urgency urgency, ControlId typed_in, bool every_result, Body&& body);
  // After such an event without an announcement of its own: what of the
  // results reads otherwise than the listener heard (ChangesSpoken).
  void AnnounceChanges(Urgency urgency, ControlId typed_in, bool every_result);
  // What a listener would hear now of each announced control, then of each
  // summary.
  std::vector<Heard> Hearing() const;

  FormDesign design_;
  notation::DecimalSeparator separator_;
  State state_;
  std::vector<Handlers> handlers_;
  // The radio buttons by parent, found once: each set's members, and for
  // every control the index of its set (-1: not a radio button).
  std::vector<std::vector<ControlId>> radio_sets_;
  std::vector<int> radio_set_of_;
  std::vector<ControlId> visiting_;
  TextWidth text_width_;
  KeyDownHandler form_key_down_;
  KeyPressHandler form_key_press_;
  Handler form_activate_;
  std::vector<std::string> error_box_texts_;
  bool announced_by_handler_ = false;
  // The controls marked announce_changes, in table order.
  std::vector<ControlId> announced_controls_;
  std::vector<std::function<Heard()>> summaries_;
  // For each control, the labels read at the end of its reading (read_with).
  std::vector<std::vector<ControlId>> read_with_;
  int event_depth_ = 0;
  int write_depth_ = 0;
};

// The model of one tool's window, whose core names its controls by the
// typed ids of its table (AnyControl, Control; formmodel/design.h): each
// function takes only ids of `Table`, and those for one kind of control only
// ids of that kind, so that a misuse stops the build. The untyped functions
// of FormModel stay for ids found by name at run time (Id).
//   FormModelOf<VeraridiTable> model(VeraridiDesign(), separator);
//   model.OnChange(controls::kEditU1, ...);      // an Edit of the table
//   model.OnChange(controls::kLabelStrom, ...);  // does not compile: a Label
template <class Table>
class FormModelOf : public FormModel {
 public:
  using Any = AnyControl<Table>;
  template <Kind K>
  using ControlOf = Control<Table, K>;

  // Throws notation::ContractError for a design of another table.
  FormModelOf(const FormDesign& design, notation::DecimalSeparator separator)
      : FormModel(design, separator) {
    RequireControls(Table::kControls);
  }

  using FormModel::Checked;
  using FormModel::CheckedInSet;
  using FormModel::ChooseItem;
  using FormModel::Click;
  using FormModel::ClickDown;
  using FormModel::ClickUp;
  using FormModel::DesignOf;
  using FormModel::Enabled;
  using FormModel::FilterKey;
  using FormModel::FilterText;
  using FormModel::FontColor;
  using FormModel::ItemIndex;
  using FormModel::Items;
  using FormModel::Left;
  using FormModel::Move;
  using FormModel::OnChange;
  using FormModel::OnClick;
  using FormModel::OnDownClick;
  using FormModel::OnKeyPress;
  using FormModel::OnUpClick;
  using FormModel::SetChecked;
  using FormModel::SetEnabled;
  using FormModel::SetFontColor;
  using FormModel::SetItemIndex;
  using FormModel::SetItems;
  using FormModel::SetText;
  using FormModel::SetVisible;
  using FormModel::SpokenItem;
  using FormModel::SpokenText;
  using FormModel::Text;
  using FormModel::Top;
  using FormModel::UserEdit;
  using FormModel::Visible;
  using FormModel::Width;

  const ControlDesign& DesignOf(Any control) const { return DesignOf(control.Index()); }

  void OnChange(ControlOf<Kind::kEdit> edit, Handler handler) {
    OnChange(edit.Index(), std::move(handler));
  }
  void OnKeyPress(ControlOf<Kind::kEdit> edit, KeyPressHandler handler) {
    OnKeyPress(edit.Index(), std::move(handler));
  }
  void OnClick(ControlOf<Kind::kRadioButton> radio_button, Handler handler) {
    OnClick(radio_button.Index(), std::move(handler));
  }
  void OnClick(ControlOf<Kind::kRadioGroup> radio_group, Handler handler) {
    OnClick(radio_group.Index(), std::move(handler));
  }
  void OnUpClick(ControlOf<Kind::kSpinButton> spin_button, Handler handler) {
    OnUpClick(spin_button.Index(), std::move(handler));
  }
  void OnDownClick(ControlOf<Kind::kSpinButton> spin_button, Handler handler) {
    OnDownClick(spin_button.Index(), std::move(handler));
  }

  const std::string& Text(Any control) const { return Text(control.Index()); }
  void SetText(Any control, std::string_view text) { SetText(control.Index(), text); }
  bool Visible(Any control) const { return Visible(control.Index()); }
  void SetVisible(Any control, bool visible) { SetVisible(control.Index(), visible); }
  bool Enabled(Any control) const { return Enabled(control.Index()); }
  void SetEnabled(Any control, bool enabled) { SetEnabled(control.Index(), enabled); }

  bool Checked(ControlOf<Kind::kRadioButton> radio_button) const {
    return Checked(radio_button.Index());
  }
  void SetChecked(ControlOf<Kind::kRadioButton> radio_button) { SetChecked(radio_button.Index()); }
  // The radio button of the set that is checked; none when none is.
  std::optional<ControlOf<Kind::kRadioButton>> CheckedInSet(
      ControlOf<Kind::kRadioButton> any_member) const {
    const ControlId checked = CheckedInSet(any_member.Index());
    if (checked < 0) return std::nullopt;
    return ControlOf<Kind::kRadioButton>(checked);
  }

  // Radio groups and list boxes.
  template <Kind K>
  requires(K == Kind::kRadioGroup ||
           K == Kind::kListBox) const std::vector<std::string>& Items(ControlOf<K> control) const {
    return Items(control.Index());
  }
  template <Kind K>
  requires(K == Kind::kRadioGroup ||
           K == Kind::kListBox) void SetItems(ControlOf<K> control, std::vector<std::string> items,
                                              int item_index = -1) {
    SetItems(control.Index(), std::move(items), item_index);
  }
  template <Kind K>
  requires(K == Kind::kRadioGroup ||
           K == Kind::kListBox) int ItemIndex(ControlOf<K> control) const {
    return ItemIndex(control.Index());
  }
  template <Kind K>
  requires(K == Kind::kRadioGroup || K == Kind::kListBox) void SetItemIndex(ControlOf<K> control,
                                                                            int item_index) {
    SetItemIndex(control.Index(), item_index);
  }
  template <Kind K>
  requires(K == Kind::kRadioGroup || K == Kind::kListBox) std::string
      SpokenItem(ControlOf<K> control, int index)
  const { return SpokenItem(control.Index(), index); }

  int Left(Any control) const { return Left(control.Index()); }
  int Top(Any control) const { return Top(control.Index()); }
  void Move(Any control, int left, int top) { Move(control.Index(), left, top); }
  int Width(Any control) const { return Width(control.Index()); }
  Color FontColor(Any control) const { return FontColor(control.Index()); }
  void SetFontColor(Any control, Color color) { SetFontColor(control.Index(), color); }
  std::string SpokenText(Any control) const { return SpokenText(control.Index()); }

  bool UserEdit(ControlOf<Kind::kEdit> edit, std::string_view text) {
    return UserEdit(edit.Index(), text);
  }
  bool FilterKey(ControlOf<Kind::kEdit> edit, char32_t& key) {
    return FilterKey(edit.Index(), key);
  }
  std::string FilterText(ControlOf<Kind::kEdit> edit, std::string_view text) {
    return FilterText(edit.Index(), text);
  }
  bool Click(ControlOf<Kind::kRadioButton> radio_button) { return Click(radio_button.Index()); }
  bool ChooseItem(ControlOf<Kind::kRadioGroup> radio_group, int item_index) {
    return ChooseItem(radio_group.Index(), item_index);
  }
  bool ClickUp(ControlOf<Kind::kSpinButton> spin_button) { return ClickUp(spin_button.Index()); }
  bool ClickDown(ControlOf<Kind::kSpinButton> spin_button) {
    return ClickDown(spin_button.Index());
  }
};

}  // namespace formmodel
