#pragma once
// The names under which assistive technology (a screen reader) presents the controls: what a
// sighted user reads on or beside each one, so that both meet the same words.

#include <string>
#include <string_view>

class TControl;

// The control's own AccessibleName when the form gives it one. Otherwise a labelled edit is
// named by its caption label; a list, memo, status bar or image, whose text is content rather
// than a name, by the caption of the nearest group box around it that has one (none outside a
// group box); every other control by its caption. Captions are taken without the blanks
// around them, which group boxes carry to keep their frame off the text. The name views the
// control's texts (those of the group box), which may be as large as the data file: it is
// good until one of them changes.
std::string_view AccessibleNameOf(const TControl& control);

// Whether the name that AccessibleNameOf gives is a caption that marks its accelerator with
// "&": that of a button, check box, radio button or group box, or of a label that names a
// control. Any other caption shows "&" as it stands.
bool NameMarksAccelerator(const TControl& control);

// The caption as it is read: without the "&" before its accelerator letter, "&&" as "&".
std::string WithoutAcceleratorMark(std::string_view caption);
