// Filling the channel database from prepared text lists and saved pages.
// Not implemented yet: each handler is bound and does nothing.
#include "uMain.h"

void TfrmMain::Parse1txt1Click() {}

void TfrmMain::Parse1txt2Click() {}

void TfrmMain::Parse2htmlClick() {}

void TfrmMain::Parse2html2Click() {}

void TfrmMain::Parse3html1Click() {}

void TfrmMain::Parseadditional1Click() {}
