#include "app/RunApplication.h"
#include "ui/Unit1.h"

int main()
{
    TApplication application;
    Unit1Initialization();
    const int status = RunApplication(Form1);
    Unit1Finalization();
    return status;
}
