#pragma once
// The scene as assistive technology sees it, through Qt's accessibility
// layer (AT-SPI on Linux, what screen readers read):
//   - the main window and the detail panel are containers whose children are
//     their controls in creation order: the windowed controls, and the image
//     controls with content of their own (portraits, theme poems, weapon
//     pictures, the two hints) as image objects; a picture that is not on
//     screen is reported as not showing;
//   - the panel is a group, the radio buttons are radio buttons with their
//     checked state (Qt alone would call them check boxes, since the scene,
//     not Qt, keeps their group exclusive);
//   - a picture is showing only while it is on screen: its flag and its
//     parent's are set and no opaque picture drawn above it hides it whole;
//   - names and descriptions come from a describer and are read afresh from
//     the scene's flags after every change; every show and hide of an image
//     object reaches the bus as an event, as Qt already sends for widgets;
//   - what an action did is said once it has run: the flags it changed are
//     described, and the words reach the screen reader as an announcement
//     (Qt 6.8 and later) or as a notification of the window, whatever the
//     keyboard focus did meanwhile.

#include <QString>

#include <functional>
#include <memory>
#include <vector>

#include "scene/scene_ops.h"

namespace vm::scene {

class Scene;

struct AccessibleText {
    QString name;
    QString description;
};

// What a screen reader is told about a control (kWindow: the main window),
// given the scene as it stands.
using DescribeControl = std::function<AccessibleText(ControlId, const Scene&)>;

// What one action changed: the controls whose visibility flag it turned on
// and off, each in creation order. An action is everything that runs before
// the event loop takes its next event (a handler, or a few in a row).
struct Outcome {
    std::vector<ControlId> shown;
    std::vector<ControlId> hidden;
};

// What a screen reader is told an action did; empty to say nothing.
using DescribeOutcome = std::function<QString(const Outcome&, const Scene&)>;

// Image controls with content of their own; the frame, underlays, backdrop
// and weapon labels are decoration (the labels' words name the radio buttons).
bool isExposedImage(ControlId id);

class SceneAccessibility final {
public:
    // Watches the scene until destroyed; must not outlive it. One at a time:
    // a second one takes the screen-reader view over.
    SceneAccessibility(Scene& scene, DescribeControl describe, DescribeOutcome outcome = {});
    ~SceneAccessibility();

    SceneAccessibility(const SceneAccessibility&) = delete;
    SceneAccessibility& operator=(const SceneAccessibility&) = delete;

    struct Impl;

private:
    std::unique_ptr<Impl> d_;
};

}  // namespace vm::scene
