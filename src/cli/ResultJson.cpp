/*
 * Adds the JSON fields on clearability and ways; what a run could not establish is written as null
 * or left out.
 */
#include "cli/ResultJson.h"

namespace pebblewalk {

JsonObject& AddClearable(JsonObject& json, bool stopped, bool clearable) {
  if (stopped) return json.Null("clearable");
  return json.Bool("clearable", clearable);
}

JsonObject WaysJson(std::uint64_t count, bool exact, const std::vector<std::vector<Coord>>& found,
                    std::size_t parting) {
  JsonObject ways;
  ways.Unsigned("count", count).Bool("exact", exact);
  if (!found.empty()) ways.PositionLists("found", found);
  // With fewer than two ways nothing parts, so `parting` is ignored.
  if (found.size() >= 2) ways.Unsigned("partsAt", parting + 1);
  return ways;
}

}  // namespace pebblewalk
