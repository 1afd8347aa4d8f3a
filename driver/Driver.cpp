#include "driver/Driver.h"

#include <charconv>
#include <istream>
#include <ostream>

#include "base/CodePages.h"
#include "driver/ScriptText.h"
#include "platform/Trace.h"
#include "ui/Startup.h"
#include "ui/Unit1.h"
#include "ui/Unit2.h"

// What a command needs: the window it acts in, and whether it takes an argument.
struct Driver::Command {
  enum class Window { Any, Main, About };

  std::string_view name;
  Window window;
  bool takesArgument;
  bool (Driver::*run)(std::string_view argument);  // false: refused
};

std::span<const Driver::Command> Driver::Commands() {
  using enum Command::Window;
  static constexpr Command kCommands[] = {
      {"show", Any, false, &Driver::Show},
      {"trace", Any, true, &Driver::Trace},
      {"edit", Main, true, &Driver::Edit},
      {"type", Main, true, &Driver::Type},
      {"class", Main, true, &Driver::ClickClass},
      {"classname", Main, true, &Driver::ClickClassNamed},
      {"key", Main, true, &Driver::PressKey},
      {"system", Main, true, &Driver::ClickFitSystem},
      {"info", Main, false, &Driver::ClickInfo},
      {"quit", Main, false, &Driver::ClickQuit},
      {"mail", About, false, &Driver::ClickMail},
      {"web", About, false, &Driver::ClickWeb},
      {"picture", About, false, &Driver::ClickPicture},
      {"close", About, false, &Driver::ClickClose},
  };
  return kCommands;
}

namespace {

std::optional<int> ParseIndex(std::string_view text) {
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

// The memo's lines as its text shows them: split at CR LF, none for the empty text.
std::vector<std::string> MemoTextLines(const std::string& text) {
  std::vector<std::string> lines;
  if (text.empty()) return lines;
  size_t start = 0;
  for (size_t end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2) {
    lines.push_back(text.substr(start, end - start));
  }
  lines.push_back(text.substr(start));
  return lines;
}

// The program path as the system would report it: a relative one is taken from the current
// folder (the program reads no file by a relative path).
std::filesystem::path FullProgramPath(const std::filesystem::path& given) {
  if (given.empty()) return given;
  std::error_code error;
  std::filesystem::path full = std::filesystem::absolute(given, error);
  return error ? given : full;
}

TRadioButton* CheckedFitSystem(const TForm1& form) {
  for (TRadioButton* radio : {form.Einheitsbohrung, form.Einheitswelle, form.Normteil}) {
    if (radio->Checked()) return radio;
  }
  return nullptr;
}

}  // namespace

Driver::Driver(std::istream& script, std::ostream& out) : script_(script), out_(out) {
  backend_.NextEvent = [this] { return RunNextCommand(); };
  backend_.OnErrorMessage = [this](const std::string& caption, const MessageText& text) {
    out_ << "message: " << Cp1252ToUtf8(caption) << " | " << ToUtf8(text) << "\n";
  };
  backend_.OnShellOpen = [this](const std::string& link) {
    out_ << "shell: open " << Cp1252ToUtf8(link) << "\n";
  };
}

void Driver::Run(const std::filesystem::path& programPath) {
  SetHandlerTraceHook([this](std::string_view name) {
    if (tracing_) out_ << "> " << name << "\n";
  });
  // Until "start", the program does not run: every other command is refused.
  while (const std::optional<std::string> line = NextCommandLine()) {
    if (*line == "start") {
      TApplication application(backend_, FullProgramPath(programPath));
      StartPassungen(application);
      application.Run();
      if (quit_) out_ << "ended\n";
      break;
    }
    out_ << "refused: " << *line << "\n";
  }
  SetHandlerTraceHook({});
  out_.flush();
}

std::optional<std::string> Driver::NextCommandLine() {
  for (std::string line; std::getline(script_, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (!line.empty() && line.front() != '#') return line;
  }
  return std::nullopt;
}

bool Driver::RunNextCommand() {
  if (quit_) return false;
  const std::optional<std::string> line = NextCommandLine();
  if (!line) return false;
  // A command runs as the program runs an event: an error that ends it, memory running out
  // while "show" prints included, is shown by the exception display.
  bool allowed = true;
  Application->Dispatch([&] { allowed = Execute(*line); });
  if (!allowed) out_ << "refused: " << *line << "\n";
  return !quit_;
}

bool Driver::Execute(std::string_view line) {
  const size_t blank = line.find(' ');
  const std::string_view name = line.substr(0, blank);
  const std::string_view argument =
      blank == std::string_view::npos ? std::string_view() : line.substr(blank + 1);
  for (const Command& command : Commands()) {
    if (command.name != name) continue;
    if (!command.takesArgument && !argument.empty()) return false;
    const TForm* active = ActiveWindow();
    using enum Command::Window;
    if ((command.window == Main && active != Form1) || (command.window == About && active != Form2))
      return false;
    return (this->*command.run)(argument);
  }
  return false;
}

const TForm* Driver::ActiveWindow() const {
  if (Form1->Visible()) return Form1;
  if (Form2->Visible()) return Form2;
  return nullptr;
}

bool Driver::Trace(std::string_view onOrOff) {
  if (onOrOff != "on" && onOrOff != "off") return false;
  tracing_ = onOrOff == "on";
  return true;
}

bool Driver::Edit(std::string_view text) {
  const std::string decoded = DecodeScriptText(text);
  Form1->Eingabe->UserChangeText(decoded, static_cast<int>(decoded.size()));
  return true;
}

// Types one character at a time at the caret, over the selection.
bool Driver::Type(std::string_view text) {
  TLabeledEdit& edit = *Form1->Eingabe;
  for (char c : DecodeScriptText(text)) {
    const std::string& current = edit.Text();
    const auto start = static_cast<size_t>(edit.SelStart());
    const auto length = static_cast<size_t>(edit.SelLength());
    const std::string changed = current.substr(0, start) + c + current.substr(start + length);
    edit.UserChangeText(changed, edit.SelStart() + 1);
  }
  return true;
}

bool Driver::ClickClass(std::string_view index) {
  const std::optional<int> parsed = ParseIndex(index);
  return parsed && Form1->Toleranzklassen->UserClick(*parsed);
}

bool Driver::ClickClassNamed(std::string_view name) {
  const std::string decoded = DecodeScriptText(name);
  const TStrings& items = Form1->Toleranzklassen->Items();
  for (int i = 0; i < items.Count(); ++i) {
    if (items[i] == decoded) return Form1->Toleranzklassen->UserClick(i);
  }
  return false;
}

bool Driver::PressKey(std::string_view upOrDown) {
  if (upOrDown != "up" && upOrDown != "down") return false;
  Form1->Toleranzklassen->UserArrowKey(upOrDown == "down");
  return true;
}

bool Driver::ClickFitSystem(std::string_view name) {
  for (TRadioButton* radio : {Form1->Einheitsbohrung, Form1->Einheitswelle, Form1->Normteil}) {
    if (radio->Name() == name) {
      radio->UserClick();
      return true;
    }
  }
  return false;
}

bool Driver::ClickInfo(std::string_view) {
  Form1->Button1->UserClick();
  return true;
}

bool Driver::ClickQuit(std::string_view) {
  quit_ = true;
  Form1->Beenden->UserClick();
  return true;
}

bool Driver::ClickMail(std::string_view) {
  Form2->Label7->UserClick();
  return true;
}

bool Driver::ClickWeb(std::string_view) {
  Form2->Label8->UserClick();
  return true;
}

bool Driver::ClickPicture(std::string_view) {
  Form2->Image1->UserClick();
  return true;
}

bool Driver::ClickClose(std::string_view) {
  Form2->Button1->UserClick();
  return true;
}

bool Driver::Show(std::string_view) {
  const TForm1& form = *Form1;
  auto visibility = [](const TForm* f) { return f->Visible() ? "visible" : "hidden"; };
  auto list = [this](const char* name, const TListBox& box) {
    out_ << name << ": " << box.ItemIndex() << " of " << box.Items().Count() << "\n";
    for (int i = 0; i < box.Items().Count(); ++i)
      out_ << "  " << Cp1252ToUtf8(box.Items()[i]) << "\n";
  };
  const TRadioButton* system = CheckedFitSystem(form);
  out_ << "Form1: " << visibility(Form1) << "\n";
  out_ << "Form2: " << visibility(Form2) << "\n";
  out_ << "System: " << (system ? system->Name() : "") << "\n";
  out_ << "Eingabe: " << Cp1252ToUtf8(form.Eingabe->Text()) << "\n";
  out_ << "caret: " << form.Eingabe->SelStart() << " " << form.Eingabe->SelLength() << "\n";
  out_ << "StatusBar1: " << Cp1252ToUtf8(form.StatusBar1->SimpleText()) << "\n";
  out_ << "Label1: " << Cp1252ToUtf8(form.Label1->Caption()) << "\n";
  list("Nennmassbereiche", *form.Nennmassbereiche);
  list("Toleranzklassen", *form.Toleranzklassen);
  const auto lines = MemoTextLines(form.Ausgabe->Text());
  out_ << "Ausgabe: " << lines.size() << "\n";
  for (const std::string& line : lines) out_ << "  |" << Cp437ToUtf8(line) << "\n";
  out_ << "end\n";
  return true;
}
