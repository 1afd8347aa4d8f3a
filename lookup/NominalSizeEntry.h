#pragma once
// The nominal size entry: normalises and checks the text typed into "Nennmaß", reports a
// rejected entry in the status bar and, for an accepted size, chooses the size range item
// into which the size falls. It always ends by rendering the fit table.
//
// It works on the values of the main window through NominalSizeControls, so that it runs on
// plain values as well as on real controls.

#include <string>
#include <string_view>

inline constexpr std::string_view kOutOfRangeMessage = "Wert ausserhalb des Messbereiches.";

class NominalSizeControls {
 public:
  virtual ~NominalSizeControls() = default;

  virtual std::string Text() const = 0;
  // Writing a text that differs from the current one runs the entry again at once, nested,
  // before the write returns (an error that ends the nested run is shown at its end and the
  // writing run goes on). Writing the current text does nothing.
  virtual void SetText(const std::string& text) = 0;
  virtual void PutCaretAtEnd() = 0;
  virtual void SetStatusText(const std::string& text) = 0;

  virtual int SizeRangeCount() const = 0;
  // Raises EListError for an index outside the list. An item may be as large as the file, so
  // it is not copied.
  virtual std::string_view SizeRange(int index) const = 0;
  virtual void SelectSizeRange(int index) = 0;
  virtual void SetSizeRangeLabel(std::string_view text) = 0;

  // Renders the fit table (the tolerance class list's click handler).
  virtual void RenderTable() = 0;
};

// One run of the entry. A size that no item of a non-empty size range list holds is refused
// like one outside 1 to 500. Raises EOverflow for a number too large for a double (nothing is
// written then) and EListError(-1) for an accepted size with an empty size range list.
void RunNominalSizeEntry(NominalSizeControls& controls);
