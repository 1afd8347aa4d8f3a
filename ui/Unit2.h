#pragma once
// The About dialog: the program's name and version, the maker's contact data with a mail link
// and a web link, a picture that opens the web link too, and a notice.

#include <string>

#include "platform/ComCtrls.h"
#include "platform/ExtCtrls.h"
#include "platform/Forms.h"
#include "platform/StdCtrls.h"

class TForm2 : public TForm {
 public:
  explicit TForm2(TComponent* owner);

  TPanel* Panel1;
  TImage* Image1;
  TLabel* Label1;
  TLabel* Label2;
  TButton* Button1;
  TLabel* Label11;
  TLabel* Label12;
  TLabel* Label13;
  TLabel* Label3;
  TLabel* Label5;
  TLabel* Label4;
  TLabel* Label6;
  TLabel* Label7;
  TLabel* Label8;
  TLabel* Label9;
  TLabel* Label10;
  TStatusBar* StatusBar1;
  TMemo* Memo1;

  void Button1Click(TObject* Sender);
  void Label7Click(TObject* Sender);
  void Label8Click(TObject* Sender);
  void Image1Click(TObject* Sender);

  // The links that the dialog hands to the shell.
  static std::string MailLink();
  static std::string WebLink();

 private:
  void CreateControls();
  // Moves the contact values clear of their measured captions.
  void PlaceValueColumn();
};

extern TForm2* Form2;
