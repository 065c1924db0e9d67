/*
 * Turns a form model's state into text that tests can compare, and takes the model's pending
 * announcement as text. DescribeModel writes the form line, then one line per control id from 0 up
 * to Count. TakenAnnouncement takes the announcement and tells the model it was spoken, as a
 * window would.
 */
#include "testing/model_state.h"

#include <optional>

#include <cstdio>

namespace testing_support {

std::string DescribeModel(const formmodel::FormModel& model) {
  std::string text = "form " + std::to_string(model.ClientWidth()) + "x" +
                     std::to_string(model.ClientHeight()) + " " + model.Caption() + "\n";
  // Ids run from 0 to Count-1, so lines follow id order and two models compare equal only with
  // their controls in the same order.
  for (formmodel::ControlId control = 0; control < model.Count(); ++control) {
    text += std::string(model.DesignOf(control).name) + " '" + model.Text(control) + "' [";
    for (const std::string& item : model.Items(control)) text += item + ";";
    char colour[16];
    // Eight hex digits after '#': 0xff000000 gives "#ff000000". The 16-byte buffer holds those 9
    // characters and the terminator.
    std::snprintf(colour, sizeof colour, "#%08x", static_cast<unsigned>(model.FontColor(control)));
    // Each flag is written as a word, so a change in any one of them changes the line; checked
    // shows as "checked" and unchecked as "-".
    text += "] " + std::to_string(model.ItemIndex(control)) +
            (model.Visible(control) ? " visible" : " hidden") +
            (model.Enabled(control) ? " enabled" : " disabled") +
            (model.Checked(control) ? " checked " : " - ") + std::to_string(model.Left(control)) +
            "," + std::to_string(model.Top(control)) + " " + colour + "\n";
  }
  return text;
}

std::string TakenAnnouncement(formmodel::FormModel& model) {
  const std::optional<formmodel::FormModel::Announcement> said = model.TakeAnnouncement();
  // With no announcement, AnnouncementSpoken is not called and the result is "".
  if (!said) return std::string();
  // Spoken, as the window speaks it: the next one tells only what is new.
  model.AnnouncementSpoken();
  // Only kNow counts as now; every other urgency reads "after a pause".
  const bool now = said->urgency == formmodel::FormModel::Urgency::kNow;
  return (now ? "now: " : "after a pause: ") + said->text;
}

}  // namespace testing_support
