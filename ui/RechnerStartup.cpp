#include "ui/RechnerStartup.h"

#include "ui/Rechner.h"
#include "ui/Suche.h"

void StartPassungsrechner(TApplication& application) {
  application.Initialize();
  application.Title = "Passungsrechner";
  application.CreateForm(Rechner);
  application.CreateForm(Suche);
}
