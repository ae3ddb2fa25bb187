#pragma once
// A caption-less radio button of the scene. Its checked flag is written only
// by the scene (set checked), so a click never toggles it here: a click on
// an unchecked button asks the scene to check it, which unchecks the others
// of its parent and runs its handler; a click on the checked one does nothing.

#include <QRadioButton>

namespace vm::scene {

class ParentView;

class RadioControl : public QRadioButton {
public:
    explicit RadioControl(ParentView& parent);

protected:
    void nextCheckState() override {}
    bool hitButton(const QPoint& pos) const override { return rect().contains(pos); }
    void paintEvent(QPaintEvent* event) override;

private:
    ParentView& parent_;
};

}  // namespace vm::scene
