/*
 * Stops both timers before the caller, who owns the form, gets it.
 */
#include "QuietForm.h"

std::unique_ptr<TForm1> QuietForm()
{
    auto form = std::make_unique<TForm1>();
    form->Timer1->stop();
    form->Timer2->stop();
    return form;
}
