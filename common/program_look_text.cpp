/*
 * Turns a program look into the single line that the settings editor lists, with colours in the
 * settings file's upper-case form behind a "#".
 */
#include "common/program_look_text.h"

namespace clarivex {

std::string ColorText(RgbColor color) { return "#" + FormatRgbColor(color); }

std::string DescribeProgramLook(const ProgramLook& look) {
  std::string fields;
  // ", " goes only between fields, never before the first, which is how an empty result shows that
  // no field is set.
  auto add = [&](const std::string& field) { fields.append(fields.empty() ? "" : ", ").append(field); };
  if (look.tintColor) add("tint " + ColorText(*look.tintColor));
  if (look.tintStrength) add("strength " + std::to_string(*look.tintStrength) + " %");
  if (look.glassOpacity) add("glass " + std::to_string(*look.glassOpacity) + " %");
  if (look.blur) add(*look.blur ? "blur" : "no blur");
  if (look.extraButtons) add(*look.extraButtons ? "extra buttons" : "no extra buttons");
  return look.name + (look.byClass ? " (class)" : "") + ": " + (fields.empty() ? "as the others" : fields);
}

}  // namespace clarivex
