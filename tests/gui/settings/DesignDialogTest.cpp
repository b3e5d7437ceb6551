/*
 * Drives the design settings dialog the way a user or the program does and compares what it gives
 * back. Most tests follow one path: the fixture makes a dialog, init puts a project into the
 * controls, something is changed, and storeSettings writes the controls into a settings object.
 * Others press keys and click through the dialog's window, which must be shown and active for
 * that. Since accept also writes the user's standard settings file, several tests use that file to
 * tell an accepted dialog from a refused or cancelled one.
 */
#include "DesignDialogFixture.h"
#include "ShippedSettings.h"

#include "build/FactoryTable.h"
#include "color/ColorButton.h"
#include "color/ColorPanel.h"
#include "color/ColorPopup.h"
#include "color/ColorTexts.h"
#include "generator/PublishedProperties.h"
#include "imaging/pixels/ColorOps.h"
#include "settings/BasicDesignPage.h"
#include "settings/BehaviourPage.h"
#include "settings/ButtonPreview.h"
#include "settings/DesignBinding.h"
#include "settings/DesignPreview.h"
#include "settings/DetailDesignPage.h"
#include "settings/GradientPreview.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFile>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTabWidget>
#include <QTest>
#include <algorithm>
#include <gtest/gtest.h>
#include <set>

namespace {

// Looks a control up by object name and type. A wrong name is reported here with the name, before
// the null result reaches the caller.
template <typename T> T *child(const DesignDialog &dialog, const char *name)
{
    T *found = dialog.findChild<T *>(QLatin1String(name));
    EXPECT_TRUE(found) << name;
    return found;
}

// Every bound property with a value that differs from the factory design, within its control's range.
GallerySettings distinctSettings(const DesignDialog &dialog)
{
    GallerySettings s = factorySettings();
    int n = 0;
    for (const DesignBinding &binding : designBindings()) {
        // The row number goes into sizes and colours so that rows differ from each other and a
        // value stored in the wrong property shows. Row 5 would get the size 305 x 105 or the
        // colour 050A0F.
        ++n;
        const PublishedProperty &p = *findPublishedProperty(QLatin1String(binding.property));
        QObject *control = dialog.form().control(binding.control);
        switch (binding.form) {
        case BindingForm::SizeText:
            p.setInteger(s, 300 + n);
            findPublishedProperty(QLatin1String(binding.secondProperty))->setInteger(s, 100 + n);
            break;
        case BindingForm::ItemIndex: {
            // An index is shown either by a combo box or by a group of buttons; both give the
            // number of choices. The next choice wraps round, so with three entries 2 becomes 0.
            auto *list = qobject_cast<QComboBox *>(control);
            const int count = list ? list->count() : int(qobject_cast<QButtonGroup *>(control)->buttons().size());
            p.setInteger(s, (p.integer(s) + 1) % count);
            break;
        }
        case BindingForm::Number: {
            auto *spin = qobject_cast<QSpinBox *>(control);
            // An end of the range is surely allowed by the control; the minimum is taken when the
            // factory value is the maximum already.
            p.setInteger(s, p.integer(s) == spin->maximum() ? spin->minimum() : spin->maximum());
            break;
        }
        case BindingForm::Real:
            p.of<double>(s) = qobject_cast<QDoubleSpinBox *>(control)->maximum() - 0.5;
            break;
        case BindingForm::Check:
            p.of<bool>(s) = !p.of<bool>(s);
            break;
        case BindingForm::ColorText:
            // Two digits per part hold only while 3 * n is at most 255, that is up to 85 binding
            // rows; beyond that the text would grow longer.
            p.of<QString>(s) = QString::asprintf("%02X%02X%02X", n, 2 * n, 3 * n);
            break;
        case BindingForm::ColorAlphaText:
            p.of<QString>(s) = QString::asprintf("%02X%02X%02X%02X", n, 2 * n, 3 * n, n);
            break;
        case BindingForm::ColorValue:
            p.setInteger(s, makeColor(n, 2 * n, 3 * n));
            break;
        case BindingForm::ButtonStyle:
            setButtonStyle(s, 7);
            break;
        }
    }
    return s;
}

std::set<QString> boundProperties()
{
    std::set<QString> names;
    for (const DesignBinding &binding : designBindings()) {
        names.insert(QLatin1String(binding.property));
        // The pointer is null for a binding with a single value; a size, for instance, names its
        // height here.
        if (binding.secondProperty)
            names.insert(QLatin1String(binding.secondProperty));
    }
    return names;
}

// Whether the widget shows once its page (or the dialog's button row) is shown.
bool shownOnItsPage(const DesignDialog &dialog, const QWidget *widget)
{
    // Climbs from the widget to the first page or the dialog and looks for a hidden step on the
    // way. isHidden is asked because isVisible would be false for everything on a tab that is not
    // the current one.
    const QWidget *pages[] = {dialog.basicPage(), dialog.detailPage(), dialog.behaviourPage(), &dialog};
    for (; widget && std::find(std::begin(pages), std::end(pages), widget) == std::end(pages);
         widget = widget->parentWidget()) {
        if (widget->isHidden())
            return false;
    }
    return true;
}

void showAndActivate(DesignDialog &dialog)
{
    dialog.show();
    // A widget has the keyboard focus only in the active window, so the focus checks and key
    // presses depend on this.
    QApplication::setActiveWindow(&dialog);
}

bool waitClosed(ColorButton *button)
{
    // Call this while the panel is still closing: a signal sent before the spy exists is not
    // counted, and the wait then ends with false after two seconds.
    QSignalSpy closed(button, &ColorButton::popupClosed);
    return closed.wait(2000);
}

// What assistive technology finds below an interface that the user can reach but that has no
// name: the controls shown on screen (focusable widgets, and the clickable button pictures),
// described by their class and object name. Rows of a list are named by their data.
void collectUnnamed(QAccessibleInterface *node, QStringList &unnamed)
{
    // An invisible node ends its whole branch, so controls on the other tabs are not looked at;
    // the caller has to turn the pages.
    const QAccessible::State state = node->state();
    if (state.invisible)
        return;
    QObject *object = node->object();
    // Button pictures are named apart from the focusable widgets so that they are checked even if
    // they take no focus.
    const bool control = object && object->isWidgetType() && (state.focusable || qobject_cast<ButtonPreview *>(object));
    if (control && node->text(QAccessible::Name).trimmed().isEmpty())
        unnamed << QLatin1String(object->metaObject()->className()) + QLatin1Char(' ') + object->objectName();
    for (int i = 0; i < node->childCount(); ++i) {
        if (QAccessibleInterface *child = node->child(i))
            collectUnnamed(child, unnamed);
    }
}

// A dialog on the project, shown on its page "詳細デザイン" and active.
std::unique_ptr<DesignDialog> shownOnDetailPage(DesignDialogFixture &f,
                                                const GallerySettings &project = DesignDialogFixture::project())
{
    // The dialog calls back into the fixture, so f must live longer than the returned pointer.
    auto dialog = f.makeDialog();
    dialog->init(project);
    showAndActivate(*dialog);
    dialog->pages()->setCurrentWidget(dialog->detailPage());
    return dialog;
}

// A key as the keyboard gives it: to the dialog's window, which hands it to the focused control or
// the open colour panel.
void press(DesignDialog &dialog, Qt::Key key, Qt::KeyboardModifiers modifiers = {})
{
    // Show the dialog first: a widget has no window handle before its native window is made.
    QTest::keyClick(dialog.windowHandle(), key, modifiers);
}

// Tabs through the dialog until the widget has the focus; false when a round of the focus chain
// does not reach it.
bool tabTo(DesignDialog &dialog, QWidget *widget)
{
    // A widget that already has the focus costs no key press, and the limit ends the search when
    // the focus never gets there.
    for (int presses = 0; presses < 100 && !widget->hasFocus(); ++presses)
        press(dialog, Qt::Key_Tab);
    return widget->hasFocus();
}

// A click as the mouse gives it, through the dialog's window (an open colour panel sees it first),
// with the events handled between the press and the release.
void click(DesignDialog &dialog, QWidget *target)
{
    // The target has to lie inside the dialog, as mapTo needs an ancestor.
    const QPoint at = target->mapTo(&dialog, target->rect().center());
    QTest::mousePress(dialog.windowHandle(), Qt::LeftButton, {}, at);
    QTest::mouseRelease(dialog.windowHandle(), Qt::LeftButton, {}, at);
}

// Chooses a colour as a keyboard user does: Tab to the button, Space for its panel, Tab to the
// hex entry, type the colour, Enter.
void typeColour(DesignDialog &dialog, ColorButton *button, const char *rrggbb)
{
    // An ASSERT leaves only this helper. The test that called it runs on with the failure
    // recorded.
    ASSERT_TRUE(tabTo(dialog, button));
    press(dialog, Qt::Key_Space);
    ASSERT_TRUE(button->popup());
    // Lets the panel finish opening before the next keys are sent.
    QApplication::processEvents();
    press(dialog, Qt::Key_Tab);
    for (const char *digit = rrggbb; *digit; ++digit)
        QTest::keyClick(dialog.windowHandle(), *digit);
    press(dialog, Qt::Key_Return);
    ASSERT_TRUE(waitClosed(button));
}

// The controls Tab visits from the page tabs until it comes round to them again.
QList<QWidget *> tabRound(DesignDialog &dialog)
{
    // The tab bar is both start and end of the round and is not in the list. If the focus never
    // returned, the loop would stop after 100 keys and controls could appear repeatedly, which the
    // caller's count of okButton would show.
    QWidget *tabs = dialog.pages()->tabBar();
    tabs->setFocus();
    QList<QWidget *> visited;
    for (int presses = 0; presses < 100; ++presses) {
        press(dialog, Qt::Key_Tab);
        QWidget *focus = QApplication::focusWidget();
        if (focus == tabs)
            break;
        visited << focus;
    }
    return visited;
}

// Opens the button's panel and picks the cell right of the one it shows framed, as a user would with
// the arrow and Space keys; returns the picked colour.
QRgb pickBesideByKeyboard(DesignDialog &dialog, ColorButton *button)
{
    // ASSERT cannot be used in a function that returns a value, so a missing panel is reported and
    // 0 returned.
    EXPECT_TRUE(tabTo(dialog, button));
    press(dialog, Qt::Key_Space);
    EXPECT_TRUE(button->popup());
    if (!button->popup())
        return 0;
    QApplication::processEvents();
    press(dialog, Qt::Key_Right);
    // Space picks but leaves the panel open, so the colour can still be read from it afterwards.
    // Closing is left to the caller.
    press(dialog, Qt::Key_Space);
    return button->popup()->panel()->pickedRgb();
}

} // namespace

TEST(DesignDialog, EveryBindingRowRoundTrips)
{
    DesignDialogFixture f;
    const auto dialog = f.makeDialog(true);
    const GallerySettings shown = distinctSettings(*dialog);
    dialog->init(shown);
    GallerySettings stored = factorySettings();
    // A title that the dialog does not know about shows whether storing touches more than the
    // bound properties.
    stored.pageTitle = QStringLiteral("not the dialog's");
    const GallerySettings before = stored;
    ASSERT_TRUE(dialog->storeSettings(stored));
    const std::set<QString> bound = boundProperties();
    // Runs over the published properties and not over the bindings, so that unbound ones are
    // checked as well: they must come out as they went in.
    for (const PublishedProperty &property : publishedProperties()) {
        SCOPED_TRACE(property.name);
        const QString name = QLatin1String(property.name);
        if (!bound.count(name)) {
            EXPECT_EQ(propertyText(stored, property.name), propertyText(before, property.name)) << "not the dialog's";
            continue;
        }
        // Guards the test itself: a bound property whose test value equalled the factory value
        // would pass even if it were never stored.
        EXPECT_NE(propertyText(shown, property.name), propertyText(before, property.name)) << "the case shows nothing";
        EXPECT_EQ(propertyText(stored, property.name), propertyText(shown, property.name));
    }
}

TEST(DesignDialog, TemplateChangesTheDesignButNotTheProjectsOwnFields)
{
    DesignDialogFixture f;
    const auto dialog = f.makeDialog(true);
    const GallerySettings project = DesignDialogFixture::project();
    dialog->init(project);
    dialog->applyTemplate(AlphaRow);
    // 240 x 160 is the size of the fixture's alpha.jpg.
    EXPECT_EQ(dialog->basicPage()->preview()->pixmap().size(), QSize(240, 160));
    EXPECT_EQ(dialog->behaviour().sampleIndex, int(AlphaRow));

    // Starting from the project means that a field the dialog does not store keeps the project's
    // value, as it does in the program's use.
    GallerySettings result = project;
    ASSERT_TRUE(dialog->storeSettings(result));
    EXPECT_EQ(result.pageLayout, PageLayout::Header);
    EXPECT_EQ(result.controllerType, ControllerType::Numbers);
    EXPECT_EQ(result.frameType, FrameType::Colored);
    EXPECT_EQ(result.galleryFrameColorHex, QStringLiteral("123456"));
    EXPECT_EQ(result.prevArrowFile, QStringLiteral("07-prev.png"));
    // Never from a template: names, identifiers, descriptions, pictures, and the kept controls.
    const char *const projectOwn[] = {"PageTitle",         "HTML",       "StyleSheet",  "Identifier", "SlideIdentifier",
                                      "Descriptions",      "AttrLS",     "Responsive",  "MinScale",   "AutoSlideShow",
                                      "SlideshowInterval", "ImageWidth", "ImageHeight", "ThumbWidth", "ThumbHeight"};
    for (const char *name : projectOwn)
        EXPECT_EQ(propertyText(result, name), propertyText(project, name)) << name;

    // While ticked, the box keeps the project's 800 x 450 against the template's 1280 x 600. The
    // same row is applied again so that only the box makes the difference.
    dialog->basicPage()->ignoreSampleSize()->setChecked(false);
    dialog->applyTemplate(AlphaRow);
    ASSERT_TRUE(dialog->storeSettings(result));
    EXPECT_EQ(QSize(result.imageWidth, result.imageHeight), QSize(1280, 600)) << "sizes follow once no longer kept";
    EXPECT_EQ(QSize(result.thumbWidth, result.thumbHeight), QSize(160, 120));
    EXPECT_FALSE(result.responsive) << "always kept";
    EXPECT_EQ(result.pageTitle, project.pageTitle);
}

TEST(DesignDialog, TimesAreTakenAsStoredAndOkWithoutEditsKeepsThem)
{
    DesignDialogFixture f;
    const auto dialog = f.makeDialog();
    auto *transition = qobject_cast<QDoubleSpinBox *>(dialog->findChild<QWidget *>("transitionSecondsSpin"));
    ASSERT_TRUE(transition);
    // 0.6 is the command line's design; the others are times a project may hold.
    for (const double seconds : {0.6, 1.25, 0.0, 0.123, 300.0, 3600.0}) {
        SCOPED_TRACE(seconds);
        GallerySettings project = DesignDialogFixture::project();
        project.transitDuration = seconds;
        project.slideshowInterval = seconds;
        dialog->init(project);
        GallerySettings result = project;
        ASSERT_TRUE(dialog->storeSettings(result));
        EXPECT_EQ(result.transitDuration, seconds);
        EXPECT_EQ(result.slideshowInterval, seconds);
    }
    transition->setValue(2.55);
    GallerySettings edited = DesignDialogFixture::project();
    ASSERT_TRUE(dialog->storeSettings(edited));
    EXPECT_EQ(edited.transitDuration, 2.55) << "an edit is stored";

    // The new init drops the edited 2.55, so what is stored next can only come from the template
    // or the project.
    dialog->init(DesignDialogFixture::project());
    dialog->applyTemplate(AlphaRow);
    GallerySettings fromTemplate = DesignDialogFixture::project();
    ASSERT_TRUE(dialog->storeSettings(fromTemplate));
    EXPECT_EQ(fromTemplate.transitDuration, 0.6) << "the template's time";
}

TEST(DesignDialog, TemplateRowsThatCannotBeAppliedChangeNothing)
{
    DesignDialogFixture f;
    const auto dialog = f.makeDialog();
    dialog->init(DesignDialogFixture::project());
    // Both before and after are filled from the controls alone, starting from empty settings, so
    // comparing their streams finds a change in whatever the dialog stores.
    GallerySettings before;
    ASSERT_TRUE(dialog->storeSettings(before));
    const struct {
        const char *what;
        int row;
        int errors;
    } cases[] = {
        {"a line with a stem only", StemOnlyRow, 0},
        {"a template whose file is missing", MissingRow, 0},
        {"a damaged file is reported", BrokenRow, 1},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        // One fixture serves the three rows, so the errors of the row before have to go.
        f.errors.clear();
        dialog->applyTemplate(c.row);
        GallerySettings after;
        ASSERT_TRUE(dialog->storeSettings(after));
        // A damaged file must be found out before it reaches the controls; half a template would
        // show here.
        EXPECT_EQ(after.streamBytes(), before.streamBytes());
        ASSERT_EQ(f.errors.size(), c.errors);
        if (c.errors)
            EXPECT_TRUE(f.errors[0].startsWith(QStringLiteral("[Err] "))) << f.errors[0].toStdString();
    }
}

TEST(DesignDialog, PolaroidWithoutFrameGetsAFrameOfTwoOnOk)
{
    DesignDialogFixture f;
    const auto dialog = f.makeDialog();
    GallerySettings project = DesignDialogFixture::project();
    project.thumbPolaroid = true;
    // A polaroid thumbnail with border 0 is the combination that OK corrects.
    project.thumbBorderWidth = 0;
    dialog->init(project);
    showAndActivate(*dialog);
    dialog->accept();
    ASSERT_TRUE(dialog->wasAccepted());
    // After OK the corrected width stands in three places: the project filled here, the spin box
    // and the standard file.
    ASSERT_TRUE(dialog->storeSettings(project));
    EXPECT_EQ(project.thumbBorderWidth, 2);
    EXPECT_EQ(child<QSpinBox>(*dialog, "thumbnailBorderWidthSpin")->value(), 2);
    GallerySettings standard;
    ASSERT_NO_THROW(standard.loadFromFile(f.stdSettingFile()));
    EXPECT_EQ(standard.thumbBorderWidth, 2) << "OK makes the design the standard settings";
    // The project has one picture line, and the standard settings must be saved without it.
    EXPECT_TRUE(standard.pictureLines.isEmpty());
}

TEST(DesignDialog, ButtonStyleNumberAndPictureNames)
{
    // Styles run from 0 to 12. Names with no usable two-digit number fall back to 0, numbers that
    // are too high go to the last style.
    const struct {
        const char *prevArrowFile;
        int shown;
        const char *stored;
    } cases[] = {
        {"07-prev.png", 7, "07"},  {"", 0, "00"}, // a project without button pictures gets the standard pair
        {"7-prev.png", 0, "00"},                  // "7-" is no number
        {"12-prev.png", 12, "12"}, {"99-prev.png", 12, "12"}, // beyond the last style
    };
    DesignDialogFixture f;
    const auto dialog = f.makeDialog();
    for (const auto &c : cases) {
        SCOPED_TRACE(c.prevArrowFile);
        GallerySettings project = DesignDialogFixture::project();
        project.prevArrowFile = QLatin1String(c.prevArrowFile);
        // With the next name empty, the stored "-next.png" name can only have been made from the
        // style number.
        project.nextArrowFile.clear();
        dialog->init(project);
        EXPECT_EQ(dialog->detailPage()->buttonStyle()->value(), c.shown);
        ASSERT_TRUE(dialog->storeSettings(project));
        EXPECT_EQ(project.prevArrowFile, QLatin1String(c.stored) + QStringLiteral("-prev.png"));
        EXPECT_EQ(project.nextArrowFile, QLatin1String(c.stored) + QStringLiteral("-next.png"));
    }
    dialog->detailPage()->buttonStyle()->setValue(12);
    QTest::mouseClick(dialog->detailPage()->nextPreview(), Qt::LeftButton);
    EXPECT_EQ(dialog->detailPage()->buttonStyle()->value(), 0) << "after the last style comes the first";
    // The left picture steps forward as well: from 0 it goes to 1 and not back to 12.
    QTest::mouseClick(dialog->detailPage()->previousPreview(), Qt::LeftButton);
    EXPECT_EQ(dialog->detailPage()->buttonStyle()->value(), 1);
}

// A size typed in a way the generator cannot use used to become 0 x 0, and every picture of the
// next build failed. Now OK is refused and the field is marked and focused.
TEST(DesignDialog, SizeTextsThatAreNoSizeRefuseOk)
{
    // Both ends of the range are covered: 1 and 10000 are taken, 0 and 10001 refused. The accepted
    // spellings differ in letter case, blanks and the multiplication sign.
    const struct {
        const char *typed;
        QSize size; // empty: refused
    } cases[] = {
        {"800x450", {800, 450}},
        {"800X450", {800, 450}},
        {" 800 × 450 ", {800, 450}},
        {"1x10000", {1, 10000}},
        {"800x", {}},
        {"800x450x2", {}},
        {"0x450", {}},
        {"10001x450", {}},
        {"junk", {}},
        {"", {}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.typed);
        DesignDialogFixture f;
        const auto dialog = f.makeDialog();
        GallerySettings project = DesignDialogFixture::project();
        dialog->init(project);
        showAndActivate(*dialog);
        // The size field is on page 0. OK is pressed with another page open, so a refusal has to
        // turn back to the field.
        dialog->pages()->setCurrentIndex(2);
        QComboBox *size = dialog->basicPage()->imageSize();
        // The multiplication sign is not ASCII, so the text has to be read as UTF-8.
        size->setEditText(QString::fromUtf8(c.typed));
        dialog->accept();
        if (!c.size.isEmpty()) {
            ASSERT_TRUE(dialog->wasAccepted());
            ASSERT_TRUE(dialog->storeSettings(project));
            EXPECT_EQ(QSize(project.imageWidth, project.imageHeight), c.size);
            continue;
        }
        EXPECT_FALSE(dialog->wasAccepted());
        EXPECT_TRUE(dialog->isVisible());
        // The sizes are checked before the standard file is written; a refused OK leaves no file
        // behind.
        EXPECT_FALSE(QFile::exists(f.stdSettingFile()));
        EXPECT_EQ(dialog->pages()->currentIndex(), 0);
        EXPECT_TRUE(size->hasFocus() || size->lineEdit()->hasFocus());
        EXPECT_EQ(size->lineEdit()->palette().color(QPalette::Base), QColor(0xFF, 0xD0, 0xD0)) << "marked";
        const auto *notice = child<QLabel>(*dialog, "pictureSizeNotice");
        const QString reason = QStringLiteral("幅x高さ (1〜10000) で入力してください");
        EXPECT_TRUE(notice->isVisible()) << "the reason stands beside the field";
        EXPECT_EQ(notice->text(), reason);
        // The reason is also given as the field's description, since the red colour alone tells a
        // screen reader nothing.
        EXPECT_EQ(QAccessible::queryAccessibleInterface(size->lineEdit())->text(QAccessible::Description), reason);
        EXPECT_FALSE(child<QLabel>(*dialog, "thumbnailSizeNotice")->isVisible()) << "the other field is fine";
        // storeSettings refuses too and leaves its target alone, so a caller has to look at the
        // result.
        EXPECT_FALSE(dialog->storeSettings(project));
        EXPECT_EQ(QSize(project.imageWidth, project.imageHeight), QSize(800, 450)) << "nothing stored";
        // The mark is judged anew with each change of the text: 640x keeps it, 640x360 takes away
        // the colour, the notice and the description together.
        size->setEditText(QStringLiteral("640x"));
        EXPECT_TRUE(notice->isVisible()) << "still no size";
        size->setEditText(QStringLiteral("640x360"));
        EXPECT_NE(size->lineEdit()->palette().color(QPalette::Base), QColor(0xFF, 0xD0, 0xD0)) << "a size unmarks";
        EXPECT_FALSE(notice->isVisible());
        EXPECT_TRUE(size->lineEdit()->accessibleDescription().isEmpty());
    }
}

TEST(DesignDialog, ControllerAndFrameRulesFollowMappingAndUserChanges)
{
    DesignDialogFixture f;
    const auto dialog = f.makeDialog();
    BasicDesignPage *page = dialog->basicPage();
    // This dialog is never shown, so the panels are asked for isHidden; isVisible would be false
    // for them in any case.
    const auto expectRules = [page](bool thumbSize, bool position, bool frameColor) {
        EXPECT_EQ(page->thumbSize()->isEnabled(), thumbSize);
        EXPECT_EQ(!page->numberPositionPanel()->isHidden(), position);
        EXPECT_EQ(!page->frameColorPanel()->isHidden(), frameColor);
    };
    GallerySettings numbersNoFrame = DesignDialogFixture::project();
    numbersNoFrame.controllerType = ControllerType::Numbers;
    numbersNoFrame.frameType = FrameType::None;
    {
        SCOPED_TRACE("a project with numbers and no frame");
        dialog->init(numbersNoFrame);
        expectRules(true, true, false);
    }
    {
        SCOPED_TRACE("a template without controller and with a coloured frame");
        dialog->applyTemplate(BetaRow);
        expectRules(false, false, true);
    }
    {
        SCOPED_TRACE("the user chooses dots, then no frame");
        QComboBox *controller = child<QComboBox>(*dialog, "controllerList");
        // Setting the index only fixes the starting point. The Down key then moves from 1 to 2 as
        // a user's change, which has to reach the rules as init and templates do.
        controller->setCurrentIndex(1);
        QTest::keyClick(controller, Qt::Key_Down);
        EXPECT_EQ(controller->currentIndex(), 2);
        // Home goes to the first entry of the list, no frame, and the frame colour has to
        // disappear again.
        QTest::keyClick(child<QComboBox>(*dialog, "frameList"), Qt::Key_Home);
        expectRules(true, true, false);
    }
}

TEST(DesignDialog, CancelLeavesProjectAndStandardFileAsTheyWere)
{
    DesignDialogFixture f;
    // With a standard file already there, the test can see that Escape leaves its bytes alone, not
    // just that no file appears.
    DesignDialogFixture::betaTemplate().saveToFile(f.stdSettingFile());
    const QByteArray standardBytes = fileBytes(f.stdSettingFile());
    const auto dialog = f.makeDialog();
    BehaviourSettings switches;
    // The switch starts off, the click below turns it on, and Escape has to bring it back to off.
    switches.checkUpdate = false;
    dialog->setBehaviour(switches);
    const GallerySettings project = DesignDialogFixture::project();
    const QByteArray projectBytes = project.streamBytes();
    dialog->init(project);
    showAndActivate(*dialog);
    dialog->applyTemplate(AlphaRow);
    child<QCheckBox>(*dialog, "checkUpdateBox")->click();
    QTest::keyClick(dialog.get(), Qt::Key_Escape);
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_FALSE(dialog->wasAccepted());
    EXPECT_EQ(fileBytes(f.stdSettingFile()), standardBytes);
    EXPECT_EQ(project.streamBytes(), projectBytes);
    EXPECT_FALSE(dialog->behaviour().checkUpdate) << "the switches come back";
    EXPECT_EQ(dialog->behaviour().sampleIndex, int(AlphaRow)) << "the chosen template stays selected";
    GallerySettings controls;
    ASSERT_TRUE(dialog->storeSettings(controls));
    EXPECT_EQ(controls.controllerType, ControllerType::Numbers) << "and stays in the controls until the next init";
}

TEST(DesignDialog, StandardButtonShowsTheFactoryDesignAndStandardSwitches)
{
    DesignDialogFixture f;
    const auto dialog = f.makeDialog();
    // The values are given by position, so the order of the fields in BehaviourSettings matters
    // here and in the test of the switches. They are chosen against the standard ones that the
    // button should bring back.
    dialog->setBehaviour(BehaviourSettings{false, false, false, true, true, true, BetaRow, false, {}, false});
    // Moves the bound controls away from the factory design first, so that a control the button
    // forgets is noticed.
    dialog->init(distinctSettings(*dialog));
    QTest::mouseClick(child<QPushButton>(*dialog, "factorySettingsButton"), Qt::LeftButton);
    // Filled with the project's values to begin with, so factory values found afterwards were
    // really stored by the dialog.
    GallerySettings controls = DesignDialogFixture::project();
    ASSERT_TRUE(dialog->storeSettings(controls));
    const GallerySettings factory = factorySettings();
    for (const QString &name : boundProperties())
        EXPECT_EQ(propertyText(controls, qPrintable(name)), propertyText(factory, qPrintable(name)))
            << name.toStdString();
    const BehaviourSettings b = dialog->behaviour();
    EXPECT_TRUE(b.autoOpenLastProject && b.checkUpdate && b.addWrapperToClass);
    EXPECT_FALSE(b.demoMode);
    EXPECT_EQ(b.sampleIndex, 0);
    EXPECT_TRUE(f.errors.isEmpty());

    // Second half: the button reads the factory file at the moment of the click, so with the file
    // gone it has nothing to apply.
    QFile::remove(f.rscFolder() + QStringLiteral("stdSetting.zel"));
    dialog->init(DesignDialogFixture::betaTemplate());
    QTest::mouseClick(child<QPushButton>(*dialog, "factorySettingsButton"), Qt::LeftButton);
    ASSERT_TRUE(dialog->storeSettings(controls));
    EXPECT_EQ(controls.controllerType, ControllerType::None) << "without the factory file the controls stay";
}

TEST(DesignDialog, RestoringTheUsersStandardSettings)
{
    DesignDialogFixture f;
    const auto dialog = f.makeDialog();
    GallerySettings project = DesignDialogFixture::project();
    // Without a standard file the answer is false and the project stays the same, byte for byte.
    EXPECT_FALSE(dialog->restoreStandardSettings(project)) << "no standard settings yet";
    EXPECT_EQ(project.streamBytes(), DesignDialogFixture::project().streamBytes());
    DesignDialogFixture::betaTemplate().saveToFile(f.stdSettingFile());
    ASSERT_TRUE(dialog->restoreStandardSettings(project));
    EXPECT_EQ(project.controllerType, ControllerType::None);
    // Only the design comes from the standard file; the page title is the project's own.
    EXPECT_EQ(project.pageTitle, QStringLiteral("My page"));
}

TEST(DesignDialog, ClosingWaitsForAnOpenColorPanel)
{
    DesignDialogFixture f;
    const auto dialog = f.makeDialog();
    dialog->init(DesignDialogFixture::project());
    showAndActivate(*dialog);
    dialog->pages()->setCurrentIndex(1);
    ColorButton *button = child<ColorButton>(*dialog, "captionShadowColorButton");

    button->openPopup();
    // The key goes straight to the panel here; in the next step it goes to the dialog while the
    // panel is open. Both may close only the panel.
    QTest::keyClick(button->popup(), Qt::Key_Escape);
    ASSERT_TRUE(waitClosed(button));
    EXPECT_TRUE(dialog->isVisible()) << "Esc in the panel only closes the panel";

    button->openPopup();
    QTest::keyClick(dialog.get(), Qt::Key_Escape);
    ASSERT_TRUE(waitClosed(button));
    EXPECT_TRUE(dialog->isVisible()) << "Esc reaching the dialog while a panel is open only closes the panel";

    button->openPopup();
    QSignalSpy rejected(dialog.get(), &QDialog::rejected);
    // A reject from code is not dropped but put off: the dialog is still visible right after the
    // call, and the rejected signal follows when the panel has closed.
    dialog->reject();
    EXPECT_TRUE(dialog->isVisible());
    ASSERT_TRUE(rejected.wait(3000)) << "the close is retried once the panel has gone";
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(ColorButton::buttonWithOpenPopup(), nullptr);

    // The expected page is the context's helpDir with setting.html added; the fixture records the
    // address and opens no browser.
    QTest::keyClick(dialog.get(), Qt::Key_F1);
    ASSERT_EQ(f.opened.size(), 1);
    EXPECT_EQ(f.opened[0], QUrl::fromLocalFile(f.path(QStringLiteral("help/setting.html"))));
}

TEST(DesignDialog, OkKeepsTheDialogOpenWhenTheStandardFileCannotBeWritten)
{
    DesignDialogFixture f;
    // A plain file stands where the path needs a folder, so writing below it fails whatever rights
    // the user running the test has.
    QFile blocker(f.path(QStringLiteral("blocker")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    // makeDialog always uses the fixture's own context; a changed one needs a dialog made by hand.
    DesignDialogContext context = f.context();
    context.stdSettingFile = f.path(QStringLiteral("blocker/stdSetting.zel"));
    DesignDialog dialog(context);
    dialog.init(DesignDialogFixture::project());
    showAndActivate(dialog);
    dialog.accept();
    // A failed write counts as no OK: the dialog stays, so the user's choices are not lost, and a
    // single error names the file.
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_FALSE(dialog.wasAccepted());
    ASSERT_EQ(f.errors.size(), 1);
    EXPECT_TRUE(f.errors[0].contains(QStringLiteral("blocker/stdSetting.zel"))) << f.errors[0].toStdString();
}

TEST(DesignDialog, BehaviourSwitchesAndDeveloperControls)
{
    DesignDialogFixture f;
    // The switches have to come back the same in both modes, also those whose controls only a
    // developer sees.
    const BehaviourSettings b{true, true, false, true, false, false, BetaRow, true, QStringLiteral("© me"), true};
    for (const bool debug : {false, true}) {
        SCOPED_TRACE(debug ? "developer mode" : "user mode");
        const auto dialog = f.makeDialog(debug);
        dialog->setBehaviour(b);
        const BehaviourSettings back = dialog->behaviour();
        EXPECT_EQ(back.addWrapperToClass, b.addWrapperToClass);
        EXPECT_EQ(back.autoOpenLastProject, b.autoOpenLastProject);
        EXPECT_EQ(back.checkUpdate, b.checkUpdate);
        EXPECT_EQ(back.demoMode, b.demoMode);
        EXPECT_EQ(back.ignoreSampleSize, b.ignoreSampleSize);
        EXPECT_EQ(back.noResizeSameSizeJpeg, b.noResizeSameSizeJpeg);
        EXPECT_EQ(back.sampleIndex, b.sampleIndex);
        EXPECT_EQ(back.watermark, b.watermark);
        EXPECT_EQ(back.watermarkText, b.watermarkText);
        EXPECT_EQ(back.resetAtExit, b.resetAtExit);
        // init is not called in this test, so the controller None can only come from the beta
        // template that setBehaviour selected by its row.
        GallerySettings controls;
        ASSERT_TRUE(dialog->storeSettings(controls));
        EXPECT_EQ(controls.controllerType, ControllerType::None) << "the restored template is applied";
        for (const char *name : {"saveTemplateButton", "updateTemplateButton", "updateAllTemplatesButton",
                                 "demoModeBox", "keepSizeOnTemplateBox", "pageLayoutGroup"})
            EXPECT_EQ(shownOnItsPage(*dialog, child<QWidget>(*dialog, name)), debug) << name;
    }
}

TEST(DesignDialog, TheUpdateSwitchShowsOnlyWithAnUpdateCheck)
{
    DesignDialogFixture f;
    for (const bool offered : {false, true}) {
        SCOPED_TRACE(offered ? "a build with an update server" : "a build without one");
        DesignDialogContext context = f.context();
        // Declared before the dialog, as the callback keeps a reference to it.
        int asked = 0;
        if (offered)
            context.checkForUpdate = [&asked](QWidget *) { ++asked; };
        DesignDialog dialog(context);
        for (const char *name : {"checkUpdateBox", "checkUpdateNowButton"})
            EXPECT_EQ(shownOnItsPage(dialog, child<QWidget>(dialog, name)), offered) << name;
        // click works on a hidden button too, so this also proves that nothing happens when the
        // context has no callback.
        child<QPushButton>(dialog, "checkUpdateNowButton")->click();
        EXPECT_EQ(asked, offered ? 1 : 0);
    }
}

TEST(DesignDialog, DeveloperToolsWriteTemplatesAndSkipThoseThatCannotBeLoaded)
{
    DesignDialogFixture f;
    const auto dialog = f.makeDialog(true);
    dialog->init(DesignDialogFixture::project());

    // The fixture answers the file question with this path and keeps the proposed name, which is
    // the project's file name without its folder.
    f.templateFileToChoose = f.path(QStringLiteral("saved.zel"));
    ASSERT_TRUE(dialog->saveAsTemplate());
    EXPECT_EQ(f.proposedTemplateName, QStringLiteral("旅行.zel"));
    GallerySettings saved;
    ASSERT_NO_THROW(saved.loadFromFile(f.templateFileToChoose));
    EXPECT_EQ(saved.imageWidth, 800);
    EXPECT_TRUE(saved.pictureLines.isEmpty());

    dialog->applyTemplate(AlphaRow);
    // Index 2 is the entry for dots. The change is made after the template was applied, so
    // updating has to write the controls and not the file as it was read.
    child<QComboBox>(*dialog, "controllerList")->setCurrentIndex(2);
    ASSERT_TRUE(dialog->updateCurrentTemplate());
    GallerySettings alpha;
    ASSERT_NO_THROW(alpha.loadFromFile(f.sampleFile(QStringLiteral("alpha.zel"))));
    EXPECT_EQ(alpha.controllerType, ControllerType::Dots);
    EXPECT_EQ(alpha.pageTitle, QStringLiteral("Template title")) << "unmapped values come from the loaded file";

    // Taken before the update, to see that the damaged file is left as it was.
    const QByteArray brokenBytes = fileBytes(f.sampleFile(QStringLiteral("broken.zel")));
    f.errors.clear();
    // The result lists the rows that were skipped. A line without a caption is named by its place
    // in the list, here the fourth; alpha and beta are updated and therefore absent.
    EXPECT_EQ(dialog->updateAllTemplates(), QStringList({"broken", "(4行目)", "missing"}));
    EXPECT_EQ(fileBytes(f.sampleFile(QStringLiteral("broken.zel"))), brokenBytes)
        << "a template that could not be loaded is not written from the previous one's controls";
    EXPECT_FALSE(QFile::exists(f.sampleFile(QStringLiteral("missing.zel"))));
    ASSERT_FALSE(f.errors.isEmpty());
    EXPECT_TRUE(f.errors.last().contains(QStringLiteral("broken"))) << "the skipped ones are reported";
    GallerySettings beta;
    ASSERT_NO_THROW(beta.loadFromFile(f.sampleFile(QStringLiteral("beta.zel"))));
    EXPECT_EQ(beta.controllerType, ControllerType::None);
    // The update loads each template, keeps the dialog's sizes and saves, so beta takes the
    // project's width of 800.
    EXPECT_EQ(beta.imageWidth, 800) << "kept sizes take the dialog's values";
}

TEST(DesignDialog, AColourChosenByKeyboardOnly)
{
    DesignDialogFixture f;
    const auto dialog = f.makeDialog();
    dialog->init(DesignDialogFixture::project());
    showAndActivate(*dialog);
    press(*dialog, Qt::Key_Tab);
    press(*dialog, Qt::Key_Tab, Qt::ControlModifier);
    ASSERT_EQ(dialog->pages()->currentWidget(), dialog->detailPage()) << "Ctrl+Tab turns the page";
    ColorButton *button = child<ColorButton>(*dialog, "captionTextColorButton");
    ASSERT_TRUE(tabTo(*dialog, button));
    const QRgb before = button->color();

    press(*dialog, Qt::Key_Space);
    ColorPopup *popup = button->popup();
    ASSERT_TRUE(popup);
    QApplication::processEvents();
    press(*dialog, Qt::Key_Down);
    press(*dialog, Qt::Key_Right);
    // The framed cell is read before Enter, because the panel is gone afterwards. It must differ
    // from the old colour, or the test would prove nothing.
    const QRgb framed = popup->panel()->colors().value(popup->panel()->hoveredIndex());
    ASSERT_NE(framed, before);
    press(*dialog, Qt::Key_Return);
    ASSERT_TRUE(waitClosed(button));
    EXPECT_EQ(button->color(), framed);
    EXPECT_TRUE(dialog->isVisible()) << "Enter in the panel is not the dialog's OK";
    EXPECT_TRUE(button->hasFocus());

    ASSERT_TRUE(tabTo(*dialog, child<QPushButton>(*dialog, "okButton")));
    press(*dialog, Qt::Key_Return);
    ASSERT_TRUE(dialog->wasAccepted());
    GallerySettings stored = DesignDialogFixture::project();
    ASSERT_TRUE(dialog->storeSettings(stored));
    // Only the first six digits are the colour; the two behind them are the opacity, which the
    // panel's pick does not set.
    EXPECT_EQ(stored.colorCommentText.left(6), rgbHex(framed));
}

TEST(DesignDialog, OneClickOnOkOrCancelClosesTheDialogWhileAPanelIsOpen)
{
    for (const bool ok : {true, false}) {
        SCOPED_TRACE(ok ? "OK keeps the panel's pick" : "キャンセル drops it");
        DesignDialogFixture f;
        const auto dialog = shownOnDetailPage(f);
        ColorButton *button = child<ColorButton>(*dialog, "bannerTextColorButton");
        // The pick is made but not yet confirmed, which is the state in which OK and Cancel must
        // differ.
        const QRgb picked = pickBesideByKeyboard(*dialog, button);
        ASSERT_TRUE(button->popup()) << "Space picks without closing";
        QSignalSpy finished(dialog.get(), &QDialog::finished);
        click(*dialog, child<QPushButton>(*dialog, ok ? "okButton" : "cancelButton"));
        // Counted at once, without waiting: a click closes panel and dialog together, unlike
        // accept or reject from code in the next test.
        ASSERT_EQ(finished.count(), 1) << "closed by the first click";
        EXPECT_FALSE(dialog->isVisible());
        EXPECT_EQ(ColorButton::buttonWithOpenPopup(), nullptr);
        EXPECT_EQ(dialog->wasAccepted(), ok);
        // Cancel writes no standard file, so whether it exists tells the two ways of closing
        // apart.
        EXPECT_EQ(QFile::exists(f.stdSettingFile()), ok);
        if (ok) {
            GallerySettings standard;
            ASSERT_NO_THROW(standard.loadFromFile(f.stdSettingFile()));
            EXPECT_EQ(standard.colorTopicText.left(6), rgbHex(picked));
        }
    }
}

TEST(DesignDialog, ClosingFromCodeWithAPanelOpenKeepsThePickOnlyForOk)
{
    for (const bool ok : {true, false}) {
        SCOPED_TRACE(ok ? "accept" : "reject");
        DesignDialogFixture f;
        const auto dialog = shownOnDetailPage(f);
        ColorButton *button = child<ColorButton>(*dialog, "progressBarColorButton");
        const QRgb before = button->color();
        const QRgb picked = pickBesideByKeyboard(*dialog, button);
        // The spy exists before the call because the dialog finishes later, once the panel has
        // closed.
        QSignalSpy finished(dialog.get(), &QDialog::finished);
        if (ok)
            dialog->accept();
        else
            dialog->reject();
        EXPECT_TRUE(dialog->isVisible()) << "the panel closes first";
        ASSERT_TRUE(finished.wait(1000));
        EXPECT_EQ(dialog->wasAccepted(), ok);
        // accept takes over the open panel's pick, reject gives the button back the colour it had
        // before the panel was opened.
        EXPECT_EQ(button->color(), ok ? picked : before);
    }
}

TEST(DesignDialog, EveryControlAScreenReaderReachesHasAName)
{
    DesignDialogFixture f;
    // Developer mode, so that the controls hidden from ordinary users are checked for names too.
    const auto dialog = f.makeDialog(true);
    dialog->init(DesignDialogFixture::project());
    showAndActivate(*dialog);
    for (int page = 0; page < dialog->pages()->count(); ++page) {
        SCOPED_TRACE(dialog->pages()->tabText(page).toStdString());
        // collectUnnamed skips what is invisible, so each page has to be turned to before it is
        // searched.
        dialog->pages()->setCurrentIndex(page);
        QStringList unnamed;
        collectUnnamed(QAccessible::queryAccessibleInterface(dialog.get()), unnamed);
        EXPECT_TRUE(unnamed.isEmpty()) << unnamed.join(QStringLiteral(", ")).toStdString();
    }
}

TEST(DesignDialog, TabGoesDownEachColumnThenToTheNextOne)
{
    DesignDialogFixture f;
    const auto dialog = f.makeDialog(true);
    // A coloured frame and numbers bring up panels that are hidden otherwise, so their controls
    // take part in the Tab order.
    GallerySettings everythingShown = DesignDialogFixture::project();
    everythingShown.frameType = FrameType::Colored;
    everythingShown.controllerType = ControllerType::Numbers;
    dialog->init(everythingShown);
    showAndActivate(*dialog);
    for (int page = 0; page < dialog->pages()->count(); ++page) {
        SCOPED_TRACE(dialog->pages()->tabText(page).toStdString());
        dialog->pages()->setCurrentIndex(page);
        const QList<QWidget *> round = tabRound(*dialog);
        // Places are taken in the dialog's coordinates, since the controls sit in different
        // parents.
        const auto place = [&dialog](const QWidget *w) { return QRect(w->mapTo(dialog.get(), QPoint()), w->size()); };
        for (int i = 1; i < round.size(); ++i) {
            const QRect before = place(round[i - 1]);
            const QRect after = place(round[i]);
            // The next control must start lower or lie wholly to the right. After one at top 300
            // with right edge 200, a control at top 20 passes only if its left is beyond 200.
            EXPECT_TRUE(after.top() > before.top() || after.left() > before.right())
                << "from " << round[i - 1]->objectName().toStdString() << " to "
                << round[i]->objectName().toStdString();
        }
        // Visible colour buttons are looked up separately, because one left out of the Tab order
        // would not be in the round at all.
        for (ColorButton *button : dialog->pages()->currentWidget()->findChildren<ColorButton *>()) {
            if (button->isVisible())
                EXPECT_TRUE(round.contains(button)) << button->objectName().toStdString();
        }
        // Exactly once means that OK is reached and that the round really closed.
        EXPECT_EQ(round.count(child<QPushButton>(*dialog, "okButton")), 1);
    }
}

TEST(DesignDialog, TheSampleFollowsEachColourAtOnceAndTextHardToReadIsNamed)
{
    DesignDialogFixture f;
    // The fixture's folder has no header template, and the page title's colour is read from it;
    // without the copy the title could not be judged.
    ASSERT_TRUE(QFile::copy(QStringLiteral(ZEL_RSC_DIR "index-header.html"), f.rscFolder() + "index-header.html"));
    GallerySettings project = DesignDialogFixture::project();
    project.pageLayout = PageLayout::Header;
    project.colorCommentText = QStringLiteral("33333364");
    project.colorCommentBg = QStringLiteral("00008064");
    const auto dialog = shownOnDetailPage(f, project);
    DesignPreview *sample = dialog->detailPage()->designPreview();
    const auto *detailNotice = child<QLabel>(*dialog, "contrastNotice");
    const auto *basicNotice = child<QLabel>(*dialog, "pageTitleContrastNotice");
    EXPECT_EQ(sample->colors().captions.text, QColor(0x33, 0x33, 0x33));
    EXPECT_EQ(sample->colors().captions.box, QColor(0, 0, 0x80));
    EXPECT_TRUE(detailNotice->isVisible()) << "dark grey on navy is named beside the colours";
    // 333333 on 000080 is about 1.27:1 and is shown rounded down as 1.2.
    EXPECT_EQ(detailNotice->text(),
              QStringLiteral("文字と背景のコントラストが 3:1 に足りません: 画像の説明文 (1.2:1)"));
    EXPECT_TRUE(basicNotice->text().isEmpty()) << "the page title reads well on white";

    // The picture is compared as well as the colours, so a sample that takes the new colour but
    // does not repaint is found.
    const QImage before = sample->grab().toImage();
    typeColour(*dialog, child<ColorButton>(*dialog, "captionTextColorButton"), "FFFFFF");
    EXPECT_EQ(sample->colors().captions.text, QColor(Qt::white)) << "the sample follows at once";
    EXPECT_NE(sample->grab().toImage(), before);
    EXPECT_FALSE(detailNotice->isVisible()) << "white on navy reads well";

    // The background's button is on the basic page, and Tab reaches only what the current page
    // shows.
    dialog->pages()->setCurrentWidget(dialog->basicPage());
    typeColour(*dialog, child<ColorButton>(*dialog, "backgroundColorButton"), "000080");
    // The sample lies on the detail page, which is not open now, and still has to follow.
    EXPECT_EQ(sample->colors().page, QColor(0, 0, 0x80));
    EXPECT_TRUE(basicNotice->isVisible()) << "the header's dark title on a navy page";
    // The header's 2B2B2B on 000080 comes to about 1.13:1, shown as 1.1.
    EXPECT_EQ(basicNotice->text(),
              QStringLiteral("文字と背景のコントラストが 3:1 に足りません: ページタイトル (1.1:1)"));
}

TEST(GradientPreview, KeepsItsHeightWhenTheDialogIsMadeSmall)
{
    // Held as the thumbnail group holds it, in a form squeezed as far as it goes.
    QWidget window;
    auto *rows = new QFormLayout(&window);
    // Fields keep their size hint instead of growing, so no spare room from the form hides a
    // missing minimum height.
    rows->setFieldGrowthPolicy(QFormLayout::FieldsStayAtSizeHint);
    auto *gradient = new GradientPreview;
    rows->addRow(QString(), gradient);
    window.show();
    // One by one is smaller than the layout allows, so the window ends up at the smallest size its
    // contents accept.
    window.resize(1, 1);
    QApplication::processEvents();
    EXPECT_GE(gradient->height(), GradientPreview::minimumHeight) << "not a line";
}
