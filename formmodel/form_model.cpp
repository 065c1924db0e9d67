/*
 * Implements FormModel: the constructor turns the design table into one Shown entry per control,
 * with localized texts, item lines split and sorted, radio sets grouped by parent and read_with
 * lists inverted. Every setter records the aspects it changed through Mark, and the window drains
 * them with TakeChanges. Each event runs through Guarded, which turns an exception from the
 * outermost handler into an error box text and rethrows std::logic_error. User events also run
 * through Announced, which compares what a listener would hear before and after the event. An
 * announcement's hearing moves from announcement_hearing_ to unspoken_hearing_ when taken and to
 * said_ when spoken.
 */
#include "formmodel/form_model.h"

#include <algorithm>
#include <exception>
#include <numeric>
#include <stdexcept>
#include <string>
#include <utility>

#include "notation/errors.h"
#include "notation/utf8.h"

namespace formmodel {

namespace {

// The message shown for an exception that carries none of its own.
constexpr std::string_view kUnknownErrorMessage = "Unbekannter Fehler";

// Only a design marked localized is rewritten, and each comma becomes the whole separator text:
// "2,5" with a separator whose Text() is "." gives "2.5". Other texts are copied as they stand.
std::string DesignText(const ControlDesign& design, notation::DecimalSeparator separator) {
  if (!design.localized) return std::string(design.text);
  std::string text;
  for (const char c : design.text) {
    if (c == ',') {
      text += separator.Text();
    } else {
      text += c;
    }
  }
  return text;
}

// Splits at '\n' only. An empty text gives no lines, not one empty line, and a trailing newline
// adds no empty last line: "a\n" gives {"a"}, while "a\n\nb" gives {"a", "", "b"}.
std::vector<std::string> Lines(std::string_view text) {
  std::vector<std::string> lines;
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    lines.emplace_back(text.substr(0, end));
    if (end == std::string_view::npos) break;
    text.remove_prefix(end + 1);
  }
  return lines;
}

// Sorts the lines of a sorted list box in ascending byte order (for UTF-8 the
// order of the code points), equal lines in their order; returns the place
// that line `selected` moved to, or `selected` when it names no line.
int SortLines(std::vector<std::string>& lines, int selected) {
  // An already sorted list keeps `selected` as it is, including -1 or an index past the end.
  if (std::is_sorted(lines.begin(), lines.end())) return selected;
  // Sorts indices rather than the lines themselves, so that the selected line's new place can be
  // found; the stable sort keeps a selected duplicate on its own line.
  std::vector<std::size_t> order(lines.size());
  std::iota(order.begin(), order.end(), std::size_t{0});
  std::stable_sort(order.begin(), order.end(),
                   [&lines](std::size_t a, std::size_t b) { return lines[a] < lines[b]; });
  std::vector<std::string> sorted;
  sorted.reserve(lines.size());
  // Example: {"F3: 1", "F1: 7"} with selected 0 gives order {1, 0}. At place 1 order[1] is 0, so
  // moved becomes 1. A selection that names no line matches no place and is returned unchanged;
  // SetItemIndex clamps it later.
  int moved = selected;
  for (std::size_t place = 0; place < order.size(); ++place) {
    if (static_cast<int>(order[place]) == selected) moved = static_cast<int>(place);
    sorted.push_back(std::move(lines[order[place]]));
  }
  lines = std::move(sorted);
  return moved;
}

// Counts up while alive, also when left by an exception.
class Depth {
 public:
  // The destructor undoes the count even when a handler throws, so event_depth_ and write_depth_
  // return to their values from before. Copies are deleted because each copy would count down once
  // more.
  explicit Depth(int& depth) : depth_(depth) { ++depth_; }
  ~Depth() { --depth_; }
  Depth(const Depth&) = delete;
  Depth& operator=(const Depth&) = delete;

 private:
  int& depth_;
};

}  // namespace

FormModel::FormModel(const FormDesign& design, notation::DecimalSeparator separator)
    : design_(design), separator_(separator), text_width_(FixedPitch(6)) {
  state_.client_width_ = design.client_width;
  state_.client_height_ = design.client_height;
  state_.caption_ = design.caption;
  std::vector<Shown>& controls = state_.controls_;
  controls.reserve(design.controls.size());
  // One empty Handlers per control, so any checked id can index handlers_ directly.
  handlers_.resize(design.controls.size());
  for (const ControlDesign& control : design.controls) {
    Shown state;
    state.text = DesignText(control, separator);
    state.items = Lines(control.items);
    state.item_index = control.item_index;
    // A sorted list box sorts its design lines, and the design's item_index follows its line.
    if (control.sorted) state.item_index = SortLines(state.items, state.item_index);
    state.left = control.left;
    state.top = control.top;
    state.font_color = control.font_color;
    state.visible = control.visible;
    state.checked = control.checked;
    controls.push_back(std::move(state));
    // Table order here fixes the order of the first entries of every Hearing() vector and of
    // said_; AnnounceChanges relies on those places lining up.
    if (control.announce_changes) {
      announced_controls_.push_back(static_cast<ControlId>(controls.size() - 1));
    }
  }
  // Inverts read_with: control i names the label it is read with, and i is added to that label's
  // list. An unknown name makes Id throw, so the model is never built.
  read_with_.resize(design.controls.size());
  for (std::size_t i = 0; i < design.controls.size(); ++i) {
    const std::string_view with = design.controls[i].read_with;
    if (!with.empty())
      read_with_[static_cast<std::size_t>(Id(with))].push_back(static_cast<ControlId>(i));
  }
  // A radio button joins the first set whose first member has the same parent, or starts a new
  // set. Sets therefore keep design order, and any other control keeps -1.
  radio_set_of_.assign(design.controls.size(), -1);
  for (std::size_t i = 0; i < design.controls.size(); ++i) {
    const ControlDesign& control = design.controls[i];
    if (control.kind != Kind::kRadioButton) continue;
    std::size_t set = 0;
    while (set < radio_sets_.size() &&
           design.controls[static_cast<std::size_t>(radio_sets_[set].front())].parent !=
               control.parent) {
      ++set;
    }
    if (set == radio_sets_.size()) radio_sets_.emplace_back();
    radio_sets_[set].push_back(static_cast<ControlId>(i));
    radio_set_of_[i] = static_cast<int>(set);
  }
}

// Another kind of control gets an empty span, so SetChecked changes nothing for it and
// CheckedInSet returns -1.
std::span<const ControlId> FormModel::RadioSetOf(ControlId control) const {
  At(control);  // checks the id
  const int set = radio_set_of_[static_cast<std::size_t>(control)];
  if (set < 0) return {};
  return radio_sets_[static_cast<std::size_t>(set)];
}

const ControlDesign& FormModel::DesignOf(ControlId control) const {
  At(control);  // checks the id
  return design_.controls[static_cast<std::size_t>(control)];
}

// Linear search; with duplicate names the first control in the table wins.
ControlId FormModel::Id(std::string_view name) const {
  for (std::size_t i = 0; i < design_.controls.size(); ++i) {
    if (design_.controls[i].name == name) return static_cast<ControlId>(i);
  }
  throw notation::ContractError("no control named " + std::string(name) + " in " +
                                std::string(design_.name));
}

// Compares the table's address and size, not its contents: an equal table stored elsewhere is
// refused too.
void FormModel::RequireControls(std::span<const ControlDesign> controls) const {
  if (controls.data() != design_.controls.data() || controls.size() != design_.controls.size()) {
    throw notation::ContractError("the model of " + std::string(design_.name) +
                                  " has other controls than the core expects");
  }
}

// Every accessor reaches the controls through here, so this is where ids are checked.
const FormModel::Shown& FormModel::At(ControlId control) const {
  if (control < 0 || control >= Count()) {
    throw notation::ContractError("no control " + std::to_string(control) + " in " +
                                  std::string(design_.name));
  }
  return state_.controls_[static_cast<std::size_t>(control)];
}

// Reuses the const check; the const_cast only restores the constness this object already has.
FormModel::Shown& FormModel::At(ControlId control) {
  return const_cast<Shown&>(std::as_const(*this).At(control));
}

FormModel::Handlers& FormModel::HandlersOf(ControlId control, std::initializer_list<Kind> kinds) {
  const ControlDesign& design = DesignOf(control);
  if (std::find(kinds.begin(), kinds.end(), design.kind) == kinds.end()) {
    throw notation::ContractError("no such event for " + std::string(design.name) + " in " +
                                  std::string(design_.name) + ": its handler would never run");
  }
  return handlers_[static_cast<std::size_t>(control)];
}

// A control joins changed_ only while its bits are zero, so it appears once per round until
// TakeChanges clears them. changed_ and each Shown::changed must stay in step.
void FormModel::Mark(ControlId control, std::uint16_t aspects) {
  Shown& state = At(control);
  if (state.changed == 0) state_.changed_.push_back(control);
  state.changed = static_cast<std::uint16_t>(state.changed | aspects);
}

// --- Binding -----------------------------------------------------------------

void FormModel::OnChange(ControlId edit, Handler handler) {
  // Binding again replaces the earlier handler; an empty function leaves the event without a
  // handler.
  HandlersOf(edit, {Kind::kEdit}).change = std::move(handler);
}

void FormModel::OnKeyPress(ControlId edit, KeyPressHandler handler) {
  HandlersOf(edit, {Kind::kEdit}).key_press = std::move(handler);
}

void FormModel::OnClick(ControlId control, Handler handler) {
  HandlersOf(control, {Kind::kRadioButton, Kind::kRadioGroup}).click = std::move(handler);
}

void FormModel::OnUpClick(ControlId spin_button, Handler handler) {
  HandlersOf(spin_button, {Kind::kSpinButton}).up = std::move(handler);
}

void FormModel::OnDownClick(ControlId spin_button, Handler handler) {
  HandlersOf(spin_button, {Kind::kSpinButton}).down = std::move(handler);
}

// --- State -------------------------------------------------------------------

void FormModel::SetText(ControlId control, std::string_view text) {
  Shown& state = At(control);
  // An equal text returns before Mark and before the handler, so it raises no change.
  if (state.text == text) return;
  // The text is stored and marked before the handler runs, so the handler reads the new text, and
  // the text stays even if the handler throws.
  state.text.assign(text);
  Mark(control, kTextAspect);
  const Handler& change = handlers_[static_cast<std::size_t>(control)].change;
  if (change) {
    // Checked before entering: writes at depths 0 to 31 run their handlers, and a write at depth
    // 32 that would raise a handler throws. The text it wrote is already stored and marked.
    if (write_depth_ >= kMaxNestedChanges) {
      throw notation::ContractError(
          "change handlers nested deeper than " + std::to_string(kMaxNestedChanges) + " at " +
          std::string(DesignOf(control).name) + ": a handler keeps writing new texts");
    }
    const Depth nested(write_depth_);
    // Called as if by the writer: its error leaves through this write.
    change();
  }
}

void FormModel::SetVisible(ControlId control, bool visible) {
  Shown& state = At(control);
  // An unchanged value returns without Mark, as in the other setters, so the mirror sees only real
  // changes.
  if (state.visible == visible) return;
  state.visible = visible;
  Mark(control, kVisibleAspect);
}

void FormModel::SetEnabled(ControlId control, bool enabled) {
  Shown& state = At(control);
  if (state.enabled == enabled) return;
  state.enabled = enabled;
  Mark(control, kEnabledAspect);
}

void FormModel::SetChecked(ControlId radio_button) {
  // Walks the whole set, checking `radio_button` and unchecking the rest; only members whose state
  // flips are marked.
  for (const ControlId other : RadioSetOf(radio_button)) {
    Shown& state = At(other);
    const bool checked = other == radio_button;
    if (state.checked == checked) continue;
    state.checked = checked;
    Mark(other, kCheckedAspect);
  }
}

ControlId FormModel::CheckedInSet(ControlId any_member) const {
  for (const ControlId other : RadioSetOf(any_member)) {
    if (At(other).checked) return other;
  }
  return -1;
}

void FormModel::SetItems(ControlId control, std::vector<std::string> items, int item_index) {
  Shown& state = At(control);
  // The items aspect is marked even for equal lines. The index then goes through SetItemIndex,
  // which marks it only when it moves.
  if (DesignOf(control).sorted) item_index = SortLines(items, item_index);
  state.items = std::move(items);
  Mark(control, kItemsAspect);
  SetItemIndex(control, item_index);
}

void FormModel::SetItemIndex(ControlId control, int item_index) {
  Shown& state = At(control);
  // Out-of-range indices become -1 instead of throwing: 5 on three lines gives -1.
  if (item_index < -1 || item_index >= static_cast<int>(state.items.size())) item_index = -1;
  if (state.item_index == item_index) return;
  state.item_index = item_index;
  Mark(control, kItemIndexAspect);
}

void FormModel::Move(ControlId control, int left, int top) {
  Shown& state = At(control);
  if (state.left == left && state.top == top) return;
  state.left = left;
  state.top = top;
  Mark(control, kPositionAspect);
}

int FormModel::Width(ControlId control) const {
  const ControlDesign& design = DesignOf(control);
  // Only auto-size labels are measured; every other control reports its design width.
  if (design.kind == Kind::kLabel && design.auto_size) return text_width_(control, Text(control));
  return design.width;
}

FormModel::TextWidth FormModel::FixedPitch(int pixels) {
  return [pixels](ControlId, std::string_view text) {
    // Counts code points, not bytes: "µA" has three bytes but two code points, giving 12 at 6
    // pixels.
    return pixels * static_cast<int>(notation::CodePointCount(text));
  };
}

void FormModel::SetFontColor(ControlId control, Color color) {
  Shown& state = At(control);
  if (state.font_color == color) return;
  state.font_color = color;
  Mark(control, kFontColorAspect);
}

void FormModel::SetClientSize(int width, int height) {
  if (state_.client_width_ == width && state_.client_height_ == height) return;
  state_.client_width_ = width;
  state_.client_height_ = height;
  // Form-level changes collect in form_changed_, not in changed_; TakeChanges reports them with
  // control -1.
  state_.form_changed_ = static_cast<std::uint16_t>(state_.form_changed_ | kPositionAspect);
}

void FormModel::SetCaption(std::string_view caption) {
  if (state_.caption_ == caption) return;
  state_.caption_.assign(caption);
  state_.form_changed_ = static_cast<std::uint16_t>(state_.form_changed_ | kTextAspect);
}

// --- The state as a value ----------------------------------------------------

void FormModel::SetState(const State& state) {
  // Only the number of controls is compared. The whole state is copied, with pending changes and
  // hearings; handlers, summaries and error box texts are left as they are.
  if (state.controls_.size() != state_.controls_.size()) {
    throw notation::ContractError("the state of another form than " + std::string(design_.name));
  }
  state_ = state;
}

// --- Events ------------------------------------------------------------------

template <class Body>
bool FormModel::Guarded(Body&& body) {
  // An event raised while another runs belongs to that one: its guard decides.
  if (event_depth_ > 0) {
    // A nested event runs unguarded, so what it throws reaches the guard of the outer event.
    body();
    return true;
  }
  // Counted from here, so events raised by this body take the branch above.
  const Depth running(event_depth_);
  try {
    body();
    return true;
  } catch (const std::logic_error&) {
    throw;  // a broken contract: no box, the program ends
  } catch (const std::exception& error) {
    // The event ends here with no rollback: the state stays as the handler left it, and the event
    // reports false.
    error_box_texts_.push_back(notation::ErrorBoxText(error.what()));
  } catch (...) {
    error_box_texts_.push_back(notation::ErrorBoxText(kUnknownErrorMessage));
  }
  return false;
}

template <class Body>
bool FormModel::Announced(Urgency urgency, ControlId typed_in, bool every_result, Body&& body) {
  // Nested in another event, the outer one announces.
  if (event_depth_ > 0) return Guarded(body);
  // Before the first user event the listener knows what the window showed.
  if (!state_.said_) state_.said_ = Hearing();
  // Cleared before the body, so an Announce made during this event suppresses the automatic
  // announcement.
  announced_by_handler_ = false;
  const bool completed = Guarded(body);
  // Runs even when the body failed, so the results it changed before failing are still announced.
  if (!announced_by_handler_) AnnounceChanges(urgency, typed_in, every_result);
  return completed;
}

void FormModel::AnnounceChanges(Urgency urgency, ControlId typed_in, bool every_result) {
  // The typed edit's entry is copied into the listener's past, so ChangesSpoken sees no difference
  // there. The place in announced_controls_ equals the place in the hearing vectors; typed_in -1
  // matches nothing.
  std::vector<Heard> now = Hearing();
  // The user knows what they typed themselves.
  const auto typed = std::find(announced_controls_.begin(), announced_controls_.end(), typed_in);
  if (typed != announced_controls_.end()) {
    const auto place = static_cast<std::size_t>(typed - announced_controls_.begin());
    (*state_.said_)[place] = now[place];
    if (state_.unspoken_hearing_) (*state_.unspoken_hearing_)[place] = now[place];
  }
  std::string text = ChangesSpoken(*state_.said_, now, every_result, design_.failure.spoken);
  // Nothing new, and nothing the window still holds to say: no announcement.
  if (text.empty() && !state_.unspoken_hearing_) return;
  state_.announcement_ = Announcement{std::move(text), urgency};
  // Kept as what the listener will have heard once this announcement is spoken.
  state_.announcement_hearing_ = std::move(now);
}

std::vector<Heard> FormModel::Hearing() const {
  std::vector<Heard> hearing;
  hearing.reserve(announced_controls_.size() + summaries_.size());
  for (const ControlId control : announced_controls_) {
    const bool edit = DesignOf(control).kind == Kind::kEdit;
    const std::string& shown = Text(control);
    // A result counts as failed only when the design has a non-empty failure mark and the shown
    // text contains it. Summaries follow, with kind and visibility forced.
    hearing.push_back({.kind = edit ? Heard::Kind::kField : Heard::Kind::kResult,
                       .visible = Visible(control),
                       .failed = !design_.failure.mark.empty() &&
                                 shown.find(design_.failure.mark) != std::string::npos,
                       .spoken = SpokenText(control)});
  }
  for (const auto& summary : summaries_) {
    Heard heard = summary();
    heard.kind = Heard::Kind::kSummary;
    heard.visible = true;
    hearing.push_back(std::move(heard));
  }
  return hearing;
}

bool FormModel::Run(const Handler& handler) {
  return Guarded([&] {
    // Running an empty handler is one event that completes and returns true.
    if (handler) handler();
  });
}

bool FormModel::UserEdit(ControlId edit, std::string_view text) {
  // kWhenIdle and typed_in = edit: the user's own text is not said back, only what the change
  // handler changed elsewhere.
  return Announced(Urgency::kWhenIdle, edit, false, [&] { SetText(edit, text); });
}

bool FormModel::FilterKey(ControlId edit, char32_t& key) {
  At(edit);  // checks the id
  const KeyPressHandler& handler = handlers_[static_cast<std::size_t>(edit)].key_press;
  // Without a handler, a character is dropped only when it is already 0.
  if (!handler) return key != 0;
  const bool ran = Guarded([&] { handler(key); });
  // A handler that throws drops the character, and its error becomes a box text. FilterKey is no
  // announced event.
  if (!ran) key = 0;
  return key != 0;
}

std::string FormModel::FilterText(ControlId edit, std::string_view text) {
  std::string filtered;
  filtered.reserve(text.size());
  std::size_t at = 0;
  while (at < text.size()) {
    char32_t key = notation::NextCodePoint(text, at);
    // Filtering comes first; after it, control characters below 0x20 and DEL are dropped too, so
    // tabs and newlines in pasted text vanish.
    if (FilterKey(edit, key) && key >= 0x20 && key != 0x7F) notation::AppendUtf8(filtered, key);
  }
  return filtered;
}

bool FormModel::Click(ControlId radio_button) {
  // every_result true: every shown result is said, changed or not. The handler runs even when the
  // button was checked already.
  return Announced(Urgency::kNow, -1, true, [&] {
    SetChecked(radio_button);
    if (const Handler& click = handlers_[static_cast<std::size_t>(radio_button)].click) click();
  });
}

bool FormModel::ChooseItem(ControlId radio_group, int item_index) {
  return Announced(Urgency::kNow, -1, false, [&] {
    // An equal index returns before SetItemIndex, so the click handler does not run.
    if (ItemIndex(radio_group) == item_index) return;
    SetItemIndex(radio_group, item_index);
    if (const Handler& click = handlers_[static_cast<std::size_t>(radio_group)].click) click();
  });
}

bool FormModel::ClickUp(ControlId spin_button) {
  return Announced(Urgency::kNow, -1, false, [&] {
    // handlers_ is indexed without a check, so the id is checked first.
    At(spin_button);  // checks the id
    if (const Handler& up = handlers_[static_cast<std::size_t>(spin_button)].up) up();
  });
}

bool FormModel::ClickDown(ControlId spin_button) {
  return Announced(Urgency::kNow, -1, false, [&] {
    At(spin_button);  // checks the id
    if (const Handler& down = handlers_[static_cast<std::size_t>(spin_button)].down) down();
  });
}

bool FormModel::FormKeyDown(KeyDown& key) {
  // Form keys and activation are guarded, but they make no automatic announcement. The handler may
  // change `key` or set consumed.
  return Guarded([&] {
    if (form_key_down_) form_key_down_(key);
  });
}

bool FormModel::FormKeyPress(char32_t& key) {
  return Guarded([&] {
    if (form_key_press_) form_key_press_(key);
  });
}

bool FormModel::Activate() {
  return Guarded([&] {
    if (form_activate_) form_activate_();
  });
}

// --- Reading -----------------------------------------------------------------

void FormModel::Announce(std::string text, Urgency urgency) {
  state_.announcement_ = Announcement{std::move(text), urgency};
  // Drops the pending hearing, so taking this announcement does not move said_ on; the listener's
  // past stays as it was.
  state_.announcement_hearing_.reset();
  announced_by_handler_ = true;
}

void FormModel::AddSpokenSummary(std::function<Heard()> spoken) {
  summaries_.push_back(std::move(spoken));
  // A placeholder keeps said_ as long as the hearing vectors. Its empty spoken text means any
  // non-empty summary is said at the next announcement.
  if (state_.said_)
    state_.said_->push_back({.kind = Heard::Kind::kSummary, .visible = true, .spoken = {}});
}

std::optional<FormModel::Announcement> FormModel::TakeAnnouncement() {
  // Only an announcement that came with a hearing replaces the unspoken one; a handler's own
  // announcement leaves the earlier one waiting.
  if (state_.announcement_hearing_)
    state_.unspoken_hearing_ = std::exchange(state_.announcement_hearing_, {});
  return std::exchange(state_.announcement_, {});
}

void FormModel::AnnouncementSpoken() {
  // Without a pending hearing, nothing changes.
  if (state_.unspoken_hearing_) state_.said_ = std::exchange(state_.unspoken_hearing_, {});
}

std::string FormModel::SpokenText(ControlId control) const {
  const ControlDesign& design = DesignOf(control);
  if (design.kind == Kind::kLabel) {
    std::string spoken = SpokenResult(design.accessible_name, Text(control), design_.failure);
    // Read-with labels that are hidden or empty are skipped; each other one is added after a
    // space.
    for (const ControlId with : read_with_[static_cast<std::size_t>(control)]) {
      if (!Visible(with) || Text(with).empty()) continue;
      spoken += ' ';
      spoken += SpokenResult({}, Text(with), design_.failure);
    }
    return spoken;
  }
  if (design.kind == Kind::kEdit && !design.accessible_name.empty()) {
    return std::string(design.accessible_name) + ' ' + Text(control);
  }
  return Text(control);
}

std::string FormModel::SpokenItem(ControlId control, int index) const {
  const std::vector<std::string>& items = Items(control);
  // Items checks the id first; an index outside the lines gives "".
  if (index < 0 || index >= static_cast<int>(items.size())) return std::string();
  return SpokenResult({}, items[static_cast<std::size_t>(index)], design_.failure);
}

void FormModel::TakeChanges(
    const std::function<void(ControlId control, std::uint16_t aspects)>& visit) {
  // The form comes first, as control -1, with its bits cleared before the visit.
  if (state_.form_changed_ != 0) visit(-1, std::exchange(state_.form_changed_, 0));
  // Taken first: a visit that changed the model again would start a new list.
  visiting_.swap(state_.changed_);
  for (const ControlId control : visiting_) {
    visit(control, std::exchange(At(control).changed, 0));
  }
  visiting_.clear();
}

}  // namespace formmodel
