// The program as a whole: window settings, the exit question, the ownerless
// message box and its nested wait, closing, and the error paths.

#include <QAbstractButton>
#include <QLabel>
#include <QPushButton>

#include <stdexcept>

#include "app/error_box.h"
#include "app/handlers/exit_about.h"
#include "app/handlers/handler_table.h"
#include "app/message_box.h"
#include "app_fixture.h"

namespace vm::testkit {
namespace {

using scene::MessageAnswer;
using scene::MessageButtons;

// Serves both as the caption handed to messageBox and as the window title by which openBox finds
// the question, so the two must stay identical.
const QString kExitCaption = QStringLiteral("退出确认");
const std::u16string kExitText = u"谢谢您的使用！  您确定要退出吗？";

// The exit button's steps: ask, and close on Yes only.
void exitButton(scene::SceneOps& ops)
{
    // messageBox returns once the question is answered, so close() runs after the box's wait. No
    // and Cancelled both fall through and leave the program running.
    if (ops.messageBox(kExitText, kExitCaption.toStdU16String(), MessageButtons::YesNo) == MessageAnswer::Yes)
        ops.close();
}

// Worked through for /opt/Vellmoor-ARCHIVE.bin.old: the folders go, the cut at the first full stop
// leaves Vellmoor-ARCHIVE, and lowering all but the V gives Vellmoor-archive. A backslash
// separates folders too. A name that begins with the full stop gives an empty title.
TEST(ApplicationTitle, IsTheFileNameCutAtItsFirstFullStopInLowerCaseAfterTheFirstCharacter)
{
    struct Case {
        std::u16string path, title;
        // clang-format off
    } const cases[] = {
        {u"/work/build/release/vellmoor-archive", u"vellmoor-archive"},
        {u"/opt/Vellmoor-ARCHIVE.bin.old", u"Vellmoor-archive"},
        {u"C:\\Games\\Archive.EXE", u"Archive"},
        {u"./.hidden", u""},
        {u"档案Ab.x", u"档案ab"},
    };
    // clang-format on
    for (const auto& c : cases)
        EXPECT_EQ(app::applicationTitle(c.path), c.title) << QString::fromStdU16String(c.path).toStdString();
}

// The order is that of character codes, with the full stop at U+002E. The marks !, ) and - come
// before it and stay as they are, while ?, / (U+002F), letters and Chinese characters come after
// it and get one. A text already ending in a full stop gets no second, and an empty text has no
// last character to test.
TEST(ErrorMessage, GetsAFullStopWhenItsLastCharacterSortsAfterOne)
{
    struct Case {
        std::u16string in, out;
        // clang-format off
    } const cases[] = {
        {u"bad data", u"bad data."},      {u"bad data.", u"bad data."}, {u"what?", u"what?."},
        {u"failed!", u"failed!"},         {u"(x)", u"(x)"},             {u"", u""},
        {u"图片损坏", u"图片损坏."},      {u"end-", u"end-"},          {u"path/", u"path/."},
    };
    // clang-format on
    for (const auto& c : cases)
        EXPECT_EQ(app::withFullStop(c.in), c.out) << QString::fromStdU16String(c.in).toStdString();
}

TEST_F(AppFixture, WindowCarriesItsDesignSettings)
{
    // The body runs from a zero timer inside the program's event loop, and window and scene are
    // set only until run() returns. The closing scene->close() is what ends the loop, so run() can
    // hand back the exit code.
    const int code = run([&] {
        EXPECT_EQ(window->objectName(), QStringLiteral("Form1"));
        EXPECT_EQ(window->windowTitle(),
                  QStringLiteral("《Vellmoor 五》    角色档案        By    Orrinvale  （qorvex）"));
        EXPECT_EQ(window->size(), QSize(1024, 647));
        const Qt::WindowFlags f = window->windowFlags();
        // In Qt this flag turns off the default title bar hints, so the bar carries just what is
        // asked for: a title, with no system menu and no minimize, maximize or close button.
        EXPECT_TRUE(f & Qt::CustomizeWindowHint);
        EXPECT_TRUE(f & Qt::WindowTitleHint);
        for (Qt::WindowType absent : {Qt::WindowSystemMenuHint, Qt::WindowMinimizeButtonHint,
                                      Qt::WindowMaximizeButtonHint, Qt::WindowCloseButtonHint})
            EXPECT_FALSE(f & absent) << absent;
        // A size set in pixels does not change with the screen's resolution setting. A font sized
        // in points would report -1 here.
        EXPECT_EQ(window->font().pixelSize(), 11);
        EXPECT_EQ(window->font().family(), QStringLiteral("Vellmoor UI Sans"));
        EXPECT_TRUE(window->isVisible());
        // The first activation gives the focus to the first control in tab order.
        EXPECT_TRUE(QTest::qWaitForWindowActive(window));
        EXPECT_EQ(QApplication::focusWidget(), widget("BitBtn1"))
            << (QApplication::focusWidget() ? QApplication::focusWidget()->objectName().toStdString() : "none");
        EXPECT_TRUE(window->minimumSize().isNull() || window->minimumSize() == QSize(0, 0)) << "resizable";
        // Enlarged, the added area is white and the scene stays put.
        window->resize(1200, 800);
        // The design size is 1024 by 647, so (1100, 700) lies in the added area on both axes,
        // while (470, 50) lies inside the old one and must still show the frame picture's colour.
        const QImage img = window->grab().toImage();
        EXPECT_EQ(img.pixel(1100, 700), 0xffffffffu);
        EXPECT_EQ(img.pixel(470, 50), SyntheticAssets::colourOf("背景.Picture"));
        scene->close();
    });
    EXPECT_EQ(code, 0);
}

TEST_F(AppFixture, ExitAnsweredNoKeepsEveryFlagAndYesEndsWithCodeZero)
{
    // The recording handlers do nothing visible by themselves; this gives the exit button its real
    // steps, while the other buttons still just record their calls.
    handlerLog().behaviour = [](scene::SceneOps& ops, std::string_view name) {
        if (name == "BitBtn23Click")
            exitButton(ops);
    };
    std::array<bool, design::kControlCount> before{};
    bool visibleAfterClose = false;
    // ask() takes the answers from the front, so the first click gets No and the second Yes.
    scripted.answers.push_back([] { return MessageAnswer::No; });
    scripted.answers.push_back([&] {
        QTimer::singleShot(0, [&] { visibleAfterClose = window && window->isVisible(); });
        return MessageAnswer::Yes;
    });
    const int code = run([&] {
        // Moves the scene away from its starting state first. A No that reset the scene would
        // otherwise leave the flags equal and go unnoticed.
        scene->show(id("Panel1"));
        scene->show(id("Belisse"));
        scene->hide(id("BitBtn12"));
        scene->setChecked(id("RadioButton2"), true);
        for (int i = 0; i < design::kControlCount; ++i)
            before[i] = scene->isVisible(i);
        click("BitBtn23");  // No
        for (int i = 0; i < design::kControlCount; ++i)
            EXPECT_EQ(scene->isVisible(i), before[i]) << design::kDesign[i].name;
        // The checked mark is separate from the visible flags compared above, so it needs its own
        // test.
        EXPECT_TRUE(scene->isChecked(id("RadioButton2")));
        // The handler runs inside this call, so close() has already been asked for when the next
        // line looks at the window. It also ends the run, which is why no scene->close() follows.
        click("BitBtn23");  // Yes
        EXPECT_TRUE(window->isVisible()) << "the window stays until the loop takes the quit request";
    });
    EXPECT_EQ(code, 0);
    ASSERT_EQ(scripted.asked.size(), 2u);
    EXPECT_EQ(scripted.asked[0].text, kExitText);
    EXPECT_EQ(scripted.asked[0].buttons, MessageButtons::YesNo);
}

TEST_F(AppFixture, AClickDuringABoxsWaitRunsAtOnceAndTheBoxAnswersAsDesigned)
{
    app::OwnerlessMessageBox realBoxes;
    // Starts at a value the OK button does not give, so the Ok expected later must have come from
    // the box.
    MessageAnswer answer = MessageAnswer::Cancelled;
    handlerLog().behaviour = [&](scene::SceneOps& ops, std::string_view name) {
        if (name == "BitBtn28Click")
            answer = ops.messageBox(u"第一行\r\n\r\n第三行", u"作者记", MessageButtons::Ok);
    };
    // A failed ASSERT leaves just the lambda it stands in, so this flag, set after the checks,
    // proves that the callback ran that far.
    bool checkedInside = false;
    const int code = run(
        [&] {
            // Must be queued before the click below: that click does not return until the box is
            // answered, and the box's own event loop is what runs this callback.
            QTimer::singleShot(0, [&] {
                QMessageBox* box = openBox(QStringLiteral("作者记"));
                ASSERT_NE(box, nullptr);
                // QDialog::exec() would make the box modal and shut the main window off from
                // input; a non-modal box with its own wait keeps both usable.
                EXPECT_EQ(box->windowModality(), Qt::NonModal);
                EXPECT_EQ(box->parentWidget(), nullptr) << "no owner";
                EXPECT_EQ(box->icon(), QMessageBox::NoIcon);
                // Each CR LF pair of the handler's text becomes one line feed, so the two pairs
                // give two feeds and the empty middle line survives.
                EXPECT_EQ(box->text(), QStringLiteral("第一行\n\n第三行"));
                ASSERT_EQ(box->buttons().size(), 1);
                EXPECT_EQ(box->buttons()[0]->text(), QStringLiteral("确定"));
                EXPECT_EQ(static_cast<QAbstractButton*>(box->defaultButton()), box->buttons()[0]);
                EXPECT_TRUE(window->isEnabled());
                click("BitBtn1");  // the main window stays usable inside the wait
                // The about handler is still waiting in messageBox at this point, yet its call is
                // already listed, because calls are recorded on entry.
                EXPECT_EQ(handlerLog().calls, (std::vector<std::string>{"BitBtn28Click", "BitBtn1Click"}));
                checkedInside = true;
                box->defaultButton()->click();
            });
            click("BitBtn28");
            EXPECT_EQ(answer, MessageAnswer::Ok);
            scene->close();
        },
        &realBoxes);
    EXPECT_EQ(code, 0);
    EXPECT_TRUE(checkedInside);
}

TEST_F(AppFixture, YesNoBoxAnswersByTheButtonThatClosedIt)
{
    app::OwnerlessMessageBox realBoxes;
    std::vector<MessageAnswer> answers;
    handlerLog().behaviour = [&](scene::SceneOps& ops, std::string_view name) {
        if (name == "BitBtn23Click")
            answers.push_back(ops.messageBox(kExitText, kExitCaption.toStdU16String(), MessageButtons::YesNo));
    };
    // Queues the answer to the next question, so it has to be called before the click that opens
    // the box. A null name stands for the Escape key.
    auto press = [](const char* objectName) {
        QTimer::singleShot(0, [objectName] {
            QMessageBox* box = openBox(kExitCaption);
            ASSERT_NE(box, nullptr);
            ASSERT_EQ(box->buttons().size(), 2);
            // Buttons are found by object name, which does not depend on the Chinese label shown
            // to the user.
            EXPECT_EQ(box->findChild<QAbstractButton*>("Yes")->text(), QStringLiteral("是"));
            EXPECT_EQ(box->findChild<QAbstractButton*>("No")->text(), QStringLiteral("否"));
            EXPECT_EQ(box->defaultButton()->objectName(), QStringLiteral("Yes"));
            if (objectName)
                box->findChild<QAbstractButton*>(objectName)->click();
            else
                QTest::keyClick(box, Qt::Key_Escape);
        });
    };
    const int code = run(
        [&] {
            press("No");
            click("BitBtn23");
            press("Yes");
            click("BitBtn23");
            press(nullptr);
            click("BitBtn23");
            // This test's handler just stores the answers, so even Yes does not close the program,
            // and the test must do it.
            scene->close();
        },
        &realBoxes);
    EXPECT_EQ(code, 0);
    // The last answer comes from Escape: on a Yes/No box it counts as No, not as Cancelled.
    EXPECT_EQ(answers, (std::vector<MessageAnswer>{MessageAnswer::No, MessageAnswer::Yes, MessageAnswer::No}));
}

// Yes to an exit question asked inside another box's wait: the quit request
// ends both waits, the outer box goes away unanswered (Cancelled) and its
// handler ends; then the program ends with code 0.
TEST_F(AppFixture, ExitConfirmedInsideANestedBoxEndsCleanly)
{
    app::OwnerlessMessageBox realBoxes;
    // Starts at Ok so that the Cancelled checked at the end must have been assigned when the outer
    // wait ended.
    MessageAnswer aboutAnswer = MessageAnswer::Ok;
    bool aboutResumed = false;
    handlerLog().behaviour = [&](scene::SceneOps& ops, std::string_view name) {
        if (name == "BitBtn28Click") {
            aboutAnswer = ops.messageBox(u"text", u"作者记", MessageButtons::Ok);
            aboutResumed = true;
        }
        if (name == "BitBtn23Click")
            exitButton(ops);
    };
    const int code = run(
        [&] {
            // The calls nest: the click on BitBtn28 waits in the about box, whose loop runs this
            // callback; its click on BitBtn23 waits in the exit box, whose loop runs the inner
            // callback that presses Yes. Each callback is queued before the click that blocks.
            QTimer::singleShot(0, [&] {
                ASSERT_NE(openBox(QStringLiteral("作者记")), nullptr);
                QTimer::singleShot(0, [&] {
                    QMessageBox* exitBox = openBox(kExitCaption);
                    ASSERT_NE(exitBox, nullptr);
                    exitBox->findChild<QAbstractButton*>("Yes")->click();
                });
                click("BitBtn23");
            });
            click("BitBtn28");
        },
        &realBoxes);
    EXPECT_EQ(code, 0);
    EXPECT_TRUE(aboutResumed);
    EXPECT_EQ(aboutAnswer, MessageAnswer::Cancelled);
    EXPECT_EQ(openBox(QStringLiteral("作者记")), nullptr);
}

TEST_F(AppFixture, ACloseRequestFromTheWindowSystemClosesWithoutTheQuestion)
{
    const int code = run([&] {
        // QWidget::close() sends the window the same close event as a request from the window
        // system, so it takes the same path.
        window->close();
        EXPECT_TRUE(window->isVisible()) << "stays until the loop takes the quit request";
    });
    EXPECT_EQ(code, 0);
    // The question belongs to the exit button's handler, not to closing. Had it been asked, it
    // would be listed here, since run() uses the scripted boxes by default.
    EXPECT_TRUE(scripted.asked.empty());
}

TEST_F(AppFixture, AFailureWhileTheWindowIsMadeIsShownAndEndsWithCodeOne)
{
    std::vector<std::uint8_t> damaged(assets.payload("背景.Picture").begin(), assets.payload("背景.Picture").end());
    // XOR with 0xff flips all eight bits, so the byte is sure to differ from the original.
    damaged[12] ^= 0xff;  // inside the PNG signature
    assets.replace("背景.Picture", damaged);
    // Stays false because the callback is queued once the window has been shown, and making the
    // scene fails before that.
    bool started = false;
    const int code = run([&] { started = true; });
    EXPECT_EQ(code, 1);
    EXPECT_FALSE(started);
    ASSERT_EQ(errors.shown.size(), 1u);
    EXPECT_NE(errors.shown[0].find("背景.Picture"), std::string::npos) << errors.shown[0];
}

TEST_F(AppFixture, HandlerErrorsAreShownAndTheProgramGoesOn)
{
    handlerLog().behaviour = [](scene::SceneOps&, std::string_view name) {
        // Qt does not support exceptions passing through its event loop, so the throw has to be
        // caught around the handler and turned into a shown error. The click on BitBtn6 then
        // proves that later handlers still run.
        if (name == "BitBtn5Click")
            throw std::runtime_error("handler failed");
    };
    const int code = run([&] {
        click("BitBtn5");
        click("BitBtn6");
        scene->close();
    });
    EXPECT_EQ(code, 0);
    EXPECT_EQ(errors.shown, std::vector<std::string>{"handler failed"});
    EXPECT_EQ(handlerLog().calls, (std::vector<std::string>{"BitBtn5Click", "BitBtn6Click"}));
}

// The program's own exit and about buttons on the real boxes: the about box
// shows its 14 lines, the exit question answered No leaves the program
// running, Yes ends it with code 0.
TEST_F(AppFixture, ExitAndAboutButtonsOfTheProgram)
{
    // Must be set before run(), which copies it into the configuration.
    handlers = app::handlerFor;
    app::OwnerlessMessageBox realBoxes;
    QString aboutText;
    auto answer = [](const QString& caption, const char* button, QString* text = nullptr) {
        // Captures by copy, since the callback runs after answer() has returned. The text pointer
        // must therefore point to something that outlives the wait, as aboutText does.
        QTimer::singleShot(0, [=] {
            QMessageBox* box = openBox(caption);
            ASSERT_NE(box, nullptr) << caption.toStdString();
            if (text)
                *text = box->text();
            box->findChild<QAbstractButton*>(button)->click();
        });
    };
    bool stillRunningAfterNo = false;
    const int code = run(
        [&] {
            answer(QStringLiteral("作者记"), "OK", &aboutText);
            click("BitBtn28");
            answer(kExitCaption, "No");
            click("BitBtn23");
            // The second exit question is asked from a fresh timer event, so it is reached only if
            // the event loop still turns after No.
            QTimer::singleShot(0, [&] {
                stillRunningAfterNo = true;
                answer(kExitCaption, "Yes");
                click("BitBtn23");
            });
        },
        &realBoxes);
    EXPECT_EQ(code, 0);
    EXPECT_TRUE(stillRunningAfterNo);
    // QString::split keeps empty parts by default, so blank lines count towards the 14 and hold
    // their positions.
    const QStringList lines = aboutText.split(u'\n');
    ASSERT_EQ(lines.size(), 14);
    EXPECT_EQ(lines[0], QStringLiteral("本物供Vellmoor迷们收藏使用，完全绿色，不含任何插件及恶意程序！"));
    EXPECT_EQ(lines[11], QStringLiteral("By  Orrinvale (qorvex)"));
    EXPECT_EQ(lines[13], QStringLiteral("2011.7.7"));
    for (int empty : {3, 6, 7, 8, 9, 10, 12})
        EXPECT_TRUE(lines[empty].isEmpty()) << empty;
}

TEST(ErrorBox, ShowsTheMessageWithAnErrorIconUnderTheApplicationTitle)
{
    bool inspected = false;
    // Queued first because showError() below waits until the box is closed; this callback both
    // inspects the box and presses its button to end that wait.
    QTimer::singleShot(0, [&] {
        QMessageBox* box = nullptr;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == QStringLiteral("ErrorBox") && w->isVisible())
                box = qobject_cast<QMessageBox*>(w);
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->icon(), QMessageBox::Critical);
        // The full stop is added on the way to the box: the message passed in ends in d, which
        // sorts after it.
        EXPECT_EQ(box->text(), QStringLiteral("picture damaged."));
        EXPECT_EQ(box->windowTitle().toStdU16String(),
                  app::applicationTitle(QCoreApplication::applicationFilePath().toStdU16String()));
        ASSERT_EQ(box->buttons().size(), 1);
        inspected = true;
        box->buttons()[0]->click();
    });
    app::ErrorBox().showError(Error{"picture damaged"});
    EXPECT_TRUE(inspected);
}

}  // namespace
}  // namespace vm::testkit
