#include "app/ApplicationIdentity.h"
#include "app/DisplayCheck.h"
#include "app/PaintThreads.h"
#include "app/RunApplication.h"
#include "ui/Unit1.h"

#include <cstdio>
#include <memory>

int main()
{
    auto display = std::make_unique<DisplayCheck>();
    if (!display->CanOpenDisplay()) {
        std::fputs("모로빈: 창을 띄울 화면이 없습니다. DISPLAY(또는 WAYLAND_DISPLAY)가 "
                   "켜져 있는 그래픽 화면을 가리키는지 확인하세요.\n"
                   "Morobin: there is no display to show the window on. Check that DISPLAY "
                   "(or WAYLAND_DISPLAY) names a running graphical display.\n",
                   stderr);
        return 1;
    }
    TApplication application;
    // Qt's own connection is open now.
    display.reset();
    NameTheApplication();
    KeepPaintingToOneThread();
    Unit1Initialization();
    const int status = RunApplication(Form1);
    Unit1Finalization();
    return status;
}
