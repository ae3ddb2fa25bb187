#include "app/main_window.h"

#include <QCloseEvent>

#include "app/ui_font.h"

namespace vm::app {

MainWindow::MainWindow(std::function<void()> close) : ParentView(Backdrop::White), close_(std::move(close))
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QString::fromUtf16(kCaption.data(), static_cast<qsizetype>(kCaption.size())));
    // A caption bar and a sizing border, but no system menu and no minimise,
    // maximise or close button: the exit button is the way out.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    resize(kClientWidth, kClientHeight);  // no move(): the window system places it
    // The window font, as a request only: the one text the window shows,
    // the about button's caption, is pre-rendered in it (caption_art.h), so
    // nothing at start needs the font registered or loaded.
    setFont(uiFontUnregistered(11));
    setFocusPolicy(Qt::NoFocus);
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    // A close request from the window system closes without asking; the
    // window stays on screen until the run loop has taken the quit request.
    event->ignore();
    if (close_)
        close_();
}

}  // namespace vm::app
