#pragma once
// The application object. Its event dispatch is the last place an error can
// be caught: one that escapes a handler is shown in the error box and the
// program goes on with the next event.

#include <QApplication>

#include "app/error_box.h"

namespace vm::app {

class ArchiveApplication final : public QApplication {
public:
    ArchiveApplication(int& argc, char** argv, ErrorPresenter& errors) : QApplication(argc, argv), errors_(errors) {}

    bool notify(QObject* receiver, QEvent* event) override;

private:
    ErrorPresenter& errors_;
};

}  // namespace vm::app
