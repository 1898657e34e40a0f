/*
 * Hands the start-up call on to the dialog layer's standard texts.
 */
#include "TTraducao.h"
#include "DialogService.h"

void TTraducao::ReplaceDialogTexts()
{
    Dialogs::useStandardTexts();
}
