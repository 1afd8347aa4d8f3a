#include "ui/RechnerStartup.h"

#include "ui/Rechner.h"

void StartPassungsrechner(TApplication& application) {
  application.Initialize();
  application.Title = "Passungsrechner";
  // The search dialog is made when it is first asked for: the first paint does not need it.
  application.CreateForm(Rechner);
}
