// The question archives "dat/tmdb/<n>.dat": one per folder content/questions/<n>/, holding
//  - course.ini, the frame script (UTF-8 in the sources; GBK with CR LF in the archive),
//  - slide.scr, the demonstration script (the same conversion), when the folder has one,
//  - the frame images that images.txt lists, one a line: "<name> <width> <height> <label>", drawn here as
//    labelled placeholders with the hot-spot rectangles of the frames that show them outlined;
// or, for a folder with a question source (question.txt, see QuestionSource.h), all of these generated from
// it: the frame script, a screenshot per frame (FrameScreens.h), the pictures the class asks for, each
// reading its label from the label table, and the demonstration derived from the class (LiveDemonstration.h).
#include "ArchiveWriter.h"
#include "BandGroups.h"
#include "ChangedPlaces.h"
#include "ChosenPages.h"
#include "FileFilters.h"
#include "HintPlace.h"
#include "ChartData.h"
#include "ChromeCheck.h"
#include "CMenu_PPT07Main.h"
#include "ComponentPoints.h"
#include "CourseFaces.h"
#include "CourseStep.h"
#include "CurrentChoices.h"
#include "DBImage.h"
#include "DefinedDialogs.h"
#include "DialogsOfFrames.h"
#include "DialogLook.h"
#include "DialogContinuity.h"
#include "DrawingScale.h"
#include "FrameScript.h"
#include "Gbk.h"
#include "FrameScreens.h"
#include "GuiForDrawing.h"
#include "JudgedCells.h"
#include "LabelDrawing.h"
#include "Labels.h"
#include "LiveDemonstration.h"
#include "Lessons.h"
#include "PictureScale.h"
#include "QuestionImageStore.h"
#include "QuestionRecord.h"
#include "QuestionSource.h"
#include "RibbonArchives.h"
#include "RibbonContinuity.h"
#include "SceneDrawing.h"
#include "SelectionCheck.h"
#include "StillDialogs.h"
#include "TypedWordsPlace.h"
#include "WindowParts.h"

#include <QBuffer>
#include <QtGui/private/qfont_p.h>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPolygonF>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <sstream>

namespace {

namespace fs = std::filesystem;

constexpr int kMaxImageSide = 4096;
constexpr int kQuality = 90;

bool readQuestionFile(const fs::path& path, std::string& text)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return false;
    std::ostringstream bytes;
    bytes << in.rdbuf();
    text = bytes.str();
    return true;
}

// The program reads the scripts as GBK text files whose lines end in CR LF.
bool toScriptBytes(const std::string& utf8, std::string& bytes, std::string& error)
{
    std::string crlf;
    for (char c : utf8) {
        if (c == '\r')
            continue;
        if (c == '\n')
            crlf += '\r';
        crlf += c;
    }
    bytes = gbk::fromUtf8(crlf);
    if (gbk::toUtf8(bytes) != crlf) {
        error = "text that GBK cannot hold";
        return false;
    }
    return true;
}

// Frame script values by key ("backG_1" → "bk_1.jpg"), read the simple way the sources are written.
std::map<std::string, std::string> scriptValues(const std::string& script)
{
    std::map<std::string, std::string> values;
    std::istringstream lines(script);
    std::string line;
    while (std::getline(lines, line)) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        const auto equals = line.find('=');
        if (equals != std::string::npos && line[0] != '[' && line[0] != ';')
            values[line.substr(0, equals)] = line.substr(equals + 1);
    }
    return values;
}

// The hot spots of every frame whose background is `image`.
std::vector<CRect> hotSpotsOf(const std::map<std::string, std::string>& values, const std::string& image)
{
    std::vector<CRect> spots;
    for (int j = 1; j <= 30; ++j) {
        const auto background = values.find("backG_" + std::to_string(j));
        if (background == values.end() || background->second != image)
            continue;
        const auto focus = values.find("focus_" + std::to_string(j));
        if (focus == values.end())
            continue;
        for (const framescript::Figure& figure : framescript::parseFocus(focus->second))
            if (figure.kind == 0)
                spots.push_back(figure.rect);
    }
    return spots;
}

std::string placeholderJpeg(int width, int height, const QString& label, const std::vector<CRect>& spots)
{
    QImage image = coursegen::canvas(QSize(width, height));
    image.fill(QColor(236, 240, 246));
    QPainter painter(&image);
    painter.setPen(QPen(QColor(120, 140, 170), 2));
    painter.drawRect(1, 1, width - 3, height - 3);
    QFont font(coursegen::kFontFamily);
    font.setPixelSize(std::max(12, std::min(28, height / 12)));
    painter.setFont(font);
    painter.setPen(QColor(40, 60, 90));
    painter.drawText(QRect(0, 0, width, height / 3), Qt::AlignCenter | Qt::TextWordWrap, label);
    painter.setPen(QPen(QColor(200, 30, 30), 3));
    for (const CRect& spot : spots)
        painter.drawRect(spot.left, spot.top, spot.right - spot.left - 1, spot.bottom - spot.top - 1);
    painter.end();
    return coursegen::archiveJpeg(image, kQuality).toStdString();
}

struct ImageLine {
    std::string name;
    int width { 0 };
    int height { 0 };
    std::string label;
};

bool readImageList(const fs::path& list, std::vector<ImageLine>& images, std::string& error)
{
    std::string text;
    if (!readQuestionFile(list, text)) {
        error = "cannot read " + list.string();
        return false;
    }
    std::istringstream lines(text);
    std::string line;
    while (std::getline(lines, line)) {
        if (line.empty() || line[0] == '#')
            continue;
        std::istringstream fields(line);
        ImageLine image;
        fields >> image.name >> image.width >> image.height;
        std::getline(fields >> std::ws, image.label);
        if (image.name.empty() || image.width <= 0 || image.height <= 0 || image.width > kMaxImageSide ||
            image.height > kMaxImageSide) {
            error = list.string() + ": bad line \"" + line + "\"";
            return false;
        }
        images.push_back(image);
    }
    return true;
}

void addImages(const std::vector<ImageLine>& images, const std::map<std::string, std::string>& values,
               CArchiveWriter& archive)
{
    for (const ImageLine& image : images)
        archive.AddFile(image.name, placeholderJpeg(image.width, image.height, QString::fromStdString(image.label),
                                                    hotSpotsOf(values, image.name)));
}

std::string jpegOf(const QImage& image)
{
    return coursegen::archiveJpeg(image, kQuality).toStdString();
}

// The label a picture the class asks for shows: the source's own caption, else the label table's.
const coursegen::Label* pictureLabel(const coursegen::SourcePicture& picture, int number, const coursegen::LabelTable& labels,
                                     coursegen::Label& own)
{
    own = coursegen::Label {picture.caption};
    return picture.caption.empty() ? labels.ofPicture(picture.name, number) : &own;
}

bool isColourButton(const coursegen::Label* label)
{
    return label && label->text == "颜色";
}

// A picture the class asks for: a dialog button (its "in" look lit), or the face of what it stands for,
// with its label and its picture; a colour button holds `held`.
QImage questionImage(const coursegen::SourcePicture& picture, int number, const coursegen::LabelTable& labels,
                     const QColor& held = Qt::black)
{
    QImage image = coursegen::canvas(QSize(picture.width, picture.height));
    const bool lit = picture.name.find("_in.") != std::string::npos;
    image.fill(lit ? QColor(255, 231, 162) : QColor(240, 240, 240));
    if (picture.screenAt)
        return image;  // replaced by the screen under it once the screens are drawn
    QPainter painter(&image);
    coursegen::Label own;
    const coursegen::Label* label = pictureLabel(picture, number, labels, own);
    const QRect all(0, 0, picture.width, picture.height);
    if (isColourButton(label)) {
        coursegen::drawColourDropBox(painter, all, held, lit);
    } else if (coursegen::pictureStem(picture.name).second == "btn_open" && label) {
        // A file dialog's 打开 also offers its other ways to open (read-only, as a copy …) past its ▾: the
        // class's button shows the face the dialog's drawn one has, the command's icon beside its words.
        const coursegen::Label face { label->text, true };
        if (!lit)
            painter.fillRect(all, QColor(250, 250, 250));
        coursegen::drawDropButtonFrame(painter, all, QColor(20, 20, 20));
        coursegen::drawLabel(painter, coursegen::dropButtonFace(all), &face, QColor(20, 20, 20));
    } else {
        coursegen::drawDialogPictureFace(painter, all, label, lit);
    }
    painter.end();
    return image;
}

std::string questionPicture(const coursegen::SourcePicture& picture, int number, const coursegen::LabelTable& labels,
                            const QColor& held = Qt::black)
{
    return jpegOf(questionImage(picture, number, labels, held));
}

// The same picture without loss, as the survey lays it: the class's buttons grabbed there are compared with
// the screenshot's pixels (StillDialogs.h), which the pictures' compression would blur.
std::string surveyPicture(const coursegen::SourcePicture& picture, int number, const coursegen::LabelTable& labels)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    questionImage(picture, number, labels).save(&buffer, "PNG");
    return bytes.toStdString();
}

std::string rectText(const CRect& r)
{
    return "x " + std::to_string(r.left) + ".." + std::to_string(r.right - 1) + ", y " + std::to_string(r.top) + ".." +
           std::to_string(r.bottom - 1);
}

// What the class puts on each frame, for the author of the question's screens: the judged places by frame
// table row, the controls by their corner (which a caption names), where the ribbon ends.
std::string surveyListing(const std::vector<coursegen::FrameSurvey>& surveys)
{
    static const char* const kControlNames[] { "edit", "combo", "check box", "radio button", "slider", "scroll bar", "control" };
    std::ostringstream out;
    for (std::size_t i = 0; i < surveys.size(); ++i) {
        const coursegen::FrameSurvey& survey = surveys[i];
        out << "frame " << i + 1;
        if (survey.liveRibbon)
            out << " (its own ribbon, down to y " << survey.ribbonBand.bottom << ")";
        out << '\n';
        for (const coursegen::JudgedPlace& place : survey.places)
            out << "  row " << place.row << ' ' << coursegen::kindName(place.kind) << ' ' << rectText(place.rect) << '\n';
        for (const coursegen::LiveControl& control : survey.controls)
            out << "  " << kControlNames[int(control.kind)] << " at " << control.rect.left << ',' << control.rect.top << " ("
                << control.rect.Width() << 'x' << control.rect.Height() << ")\n";
        for (const CRect& face : survey.liveFaces)
            out << "  live face " << rectText(face) << '\n';
    }
    return out.str();
}

// The controls and image buttons the class lays on each frame, as the dialog continuity check knows them.
std::vector<std::vector<coursegen::LiveThing>> liveThingsOf(const std::vector<coursegen::FrameSurvey>& surveys)
{
    using Kind = coursegen::LiveControl::Kind;
    std::vector<std::vector<coursegen::LiveThing>> frames;
    for (const coursegen::FrameSurvey& survey : surveys) {
        std::vector<coursegen::LiveThing>& things = frames.emplace_back();
        for (const coursegen::LiveControl& control : survey.controls) {
            const char* kind = control.kind == Kind::Edit || control.kind == Kind::Combo ? "field"
                               : control.kind == Kind::Check                           ? "check"
                               : control.kind == Kind::Radio                           ? "radio"
                                                                                       : "control";
            things.push_back({kind, control.rect});
        }
        for (const CRect& face : survey.liveFaces) {
            const bool button = std::find(survey.liveButtons.begin(), survey.liveButtons.end(), face) != survey.liveButtons.end();
            things.push_back({button ? "button" : "panel", face});
        }
    }
    return frames;
}

// Each frame's LAID_n line beside its defined dialog or pane: what the class lays over that window, which the
// program draws the window with as the frame's picture was drawn.
std::string laidScript(const coursegen::QuestionSource& source, const coursegen::DialogBook& book, const coursegen::ClassLaid& laid)
{
    std::string script;
    for (std::size_t k = 0; k < source.frames.size(); ++k) {
        const coursegen::SourceFrame& frame = source.frames[k];
        const std::optional<dialogs::DialogOpening>& opening = frame.liveDialog ? frame.liveDialog : frame.livePane;
        const dialogs::DialogDefinition* definition = opening ? book.find(opening->key) : nullptr;
        if (!definition)
            continue;
        const CRect window(opening->corner, definition->size);
        if (const std::string line = dialogs::laidText(laid, window); !line.empty())
            script += "LAID_" + std::to_string(k + 1) + '=' + line + '\n';
    }
    return script;
}

// What the class lays on any of its frames; a thing laid at one place on several keeps its first look.
coursegen::ClassLaid classLaid(const std::vector<coursegen::FrameSurvey>& surveys)
{
    using Kind = coursegen::LiveControl::Kind;
    coursegen::ClassLaid laid;
    const auto has = [](const auto& things, const CRect& r, const auto& placeOf) {
        return std::any_of(things.begin(), things.end(), [&](const auto& thing) { return placeOf(thing) == r; });
    };
    const auto self = [](const CRect& r) { return r; };
    for (const coursegen::FrameSurvey& survey : surveys) {
        for (const coursegen::LiveControl& control : survey.controls) {
            if (control.kind == Kind::Check && !has(laid.checkBoxes, control.rect, self))
                laid.checkBoxes.push_back(control.rect);
            else if (control.kind == Kind::Radio && !has(laid.radios, control.rect, self))
                laid.radios.push_back(control.rect);
            else if ((control.kind == Kind::Edit || control.kind == Kind::Combo) &&
                     !has(laid.boxes, control.rect, [](const coursegen::LiveControl& c) { return c.rect; }))
                laid.boxes.push_back(control);
        }
        // Its image buttons, and the faces of its components as small as a button (a tool button).
        constexpr int kButtonHeight = 40;
        for (const auto& [place, look] : survey.shownLooks)
            if (std::find(survey.liveFaces.begin(), survey.liveFaces.end(), place) != survey.liveFaces.end() &&
                place.Height() <= kButtonHeight && !has(laid.buttons, place, [](const auto& button) { return button.first; }))
                laid.buttons.emplace_back(place, look);
    }
    return laid;
}

// Whether the ribbon is the document's (not a view's own, nor the spreadsheet's) on one of its main tabs.
constexpr int kLastMainTab = 7;  // 开始 … 视图

bool inDocumentsRibbon(const coursegen::StaticRibbon& ribbon)
{
    return ribbon.context >= 0 && !coursegen::isViewContext(ribbon.context) && ribbon.tab >= 1 &&
           ribbon.tab <= kLastMainTab;
}

// Whether the ribbon of the documents' views is on one of a tool's tabs.
bool onToolTab(const coursegen::StaticRibbon& ribbon)
{
    constexpr int kFirstToolTab = 10;
    return ribbon.context > 0 && !coursegen::isViewContext(ribbon.context) && ribbon.tab >= kFirstToolTab;
}

// The main tab whose button one of the frame's hot spots stands on (a hot spot may cover only the tab's
// words): the step opens that tab (a frame whose screenshot carries the ribbon); 0 for none.
int mainTabUnderSpot(const coursegen::SourceFrame& frame)
{
    if (frame.screen == "desktop" || frame.screen == "show" || frame.desktop || frame.sheet)
        return 0;
    constexpr int kHalfTabHeight = 11;
    for (const coursegen::SourceSpot& spot : frame.spots)
        for (int n = 1; n <= kLastMainTab; ++n) {
            CPoint centre;
            std::string error;
            if (coursegen::componentPoint("ribbon tab " + std::to_string(n), centre, error) && spot.rect.left <= centre.x &&
                centre.x <= spot.rect.right && spot.rect.top <= centre.y + kHalfTabHeight &&
                spot.rect.bottom >= centre.y - kHalfTabHeight)
                return n;
        }
    return 0;
}

// A hot spot standing on a main tab takes a click anywhere on the tab, as the program's tab does: one that
// leaves part of the tab's box out refuses a click on its words there. Empty when it covers the tab.
std::string tabSpotMisses(const coursegen::SourceFrame& frame)
{
    const int tab = mainTabUnderSpot(frame);
    if (tab == 0)
        return {};
    CPoint centre;
    std::string error;
    const std::string stem = "menu_PPT07main\\btn_0" + std::to_string(tab);
    const QSize size = coursegen::ribbonPictureSize(stem + "_out.jpg");
    if (!coursegen::componentPoint("ribbon tab " + std::to_string(tab), centre, error) || size.isEmpty())
        return {};
    const CRect box(centre.x - size.width() / 2, centre.y - size.height() / 2, centre.x - size.width() / 2 + size.width(),
                    centre.y - size.height() / 2 + size.height());
    for (const coursegen::SourceSpot& spot : frame.spots) {
        CRect both;
        if (!both.IntersectRect(spot.rect, box) || both == box)
            continue;
        return "the hot spot " + coursegen::placeText(spot.rect) + " stands on tab " + std::to_string(tab) +
               " but leaves part of its box " + coursegen::placeText(box) + " out: a click on the tab there is refused";
    }
    return {};
}

std::string viewOf(const coursegen::Scene& scene)
{
    for (const coursegen::SceneStatement& s : scene.slide)
        if (s.kind == "view" && !s.words.empty())
            return s.words.front();
    return "normal";
}

// The words of a "ribbon" statement after the tab's name: why the tab changes there.
std::string reasonOf(const coursegen::SceneStatement& statement)
{
    std::string reason;
    for (std::size_t k = 1; k < statement.words.size(); ++k)
        reason += (reason.empty() ? "" : " ") + statement.words[k];
    return reason;
}

// What each frame's set-up says of the ribbon's tab before its step is played: the tab its source states,
// the tab its class's own ribbon shows, the tab its step opens by a tab button.
std::vector<coursegen::RibbonFrame> tabsBeforeTheirSteps(const coursegen::QuestionSource& source,
                                                         const std::vector<coursegen::FrameSurvey>& surveys)
{
    std::vector<coursegen::RibbonFrame> tabs(source.frames.size());
    for (std::size_t i = 0; i < source.frames.size() && i < surveys.size(); ++i) {
        const coursegen::FrameSurvey& survey = surveys[i];
        const coursegen::SourceFrame& frame = source.frames[i];
        if (survey.liveRibbon)
            tabs[i].laid = survey.tabShown;
        else if (survey.statedRibbon || std::any_of(frame.scene.begin(), frame.scene.end(),
                                                     [](const coursegen::SceneStatement& s) { return s.kind == "ribbon"; }))
            tabs[i].stated = survey.tabShown;
        if (const int clicked = mainTabUnderSpot(frame); survey.tabOpened.tab != 0 || clicked != 0)
            tabs[i].opened = survey.tabOpened.tab != 0 ? survey.tabOpened : coursegen::RibbonTab {0, clicked};
    }
    return tabs;
}

// The tool tabs each frame the course build draws the ribbon of shows beside its main tab.
std::vector<int> toolTabsOf(const std::vector<coursegen::Scene>& scenes, const std::vector<coursegen::FrameSurvey>& surveys)
{
    std::vector<coursegen::ToolsFrame> frames(scenes.size());
    for (std::size_t i = 0; i < scenes.size(); ++i) {
        frames[i].selected = coursegen::toolsContextOf(scenes[i]);
        if (i < surveys.size() && surveys[i].liveRibbon)
            frames[i].laid = surveys[i].ribbonContext;
    }
    return coursegen::toolTabsShown(frames);
}

// What is wrong with the tool tabs a ribbon the course build draws stands beside: the program shows an
// object's tools exactly while the object is selected, so a tool tab carried into a frame whose object was
// let go, or a selected object without its tools, says something that is not so. Empty where they agree, and
// on a frame that lays its own ribbon (the class's context is checked with the class) or shows none.
std::string toolTabsDisagree(const coursegen::SourceFrame& frame, const coursegen::FrameSurvey& survey,
                             const coursegen::StaticRibbon& ribbon, const coursegen::Scene& scene)
{
    if (survey.ownRibbon() || frame.sheet || frame.desktop || frame.screen == "desktop" || frame.screen == "show" ||
        ribbon.context < 0 || coursegen::isViewContext(ribbon.context))
        return {};
    const int selected = coursegen::toolsContextOf(scene);
    if (ribbon.context == selected)
        return {};
    return "the ribbon stands beside the tools of context " + std::to_string(ribbon.context) + " (tab " +
           std::to_string(ribbon.tab) + "), but the object selected brings those of context " + std::to_string(selected);
}

// What the chrome check refuses of the ribbon the frame shows (its own, or the one it carries), read off the
// frame's screen: none on the desktop or in a slide show, with the ribbon minimized or the program's windows
// arranged, nor under a child dialog, whose window beneath was read on its own frame.
std::vector<std::string> ribbonChromeProblems(const coursegen::SourceFrame& frame, const coursegen::Scene& scene,
                                              const coursegen::FrameSurvey& survey, const coursegen::StaticRibbon& ribbon,
                                              const QImage& screen, const coursegen::LabelTable& labels,
                                              const coursegen::RibbonStates& states)
{
    if (frame.under || frame.desktop || frame.screen == "desktop" || frame.screen == "show" ||
        std::any_of(scene.slide.begin(), scene.slide.end(),
                    [](const coursegen::SceneStatement& s) { return s.kind == "minimized" || s.kind == "windows"; }))
        return {};
    std::vector<QRect> covered;
    if (frame.window)
        covered.push_back(coursegen::qrectOf(*frame.window));
    return coursegen::checkRibbonChrome(screen, survey.ownRibbon() ? survey.itemsShown : ribbon.items, labels, states, covered,
                                        coursegen::currentChoices(scene));
}

// The screen as the learner leaves it, with the class's buttons and boxes drawn over the screenshot, each
// edit box holding what the step types into it (a password as dots).
QImage withLiveLooks(const QImage& screen, const coursegen::FrameSurvey& survey)
{
    QImage look = screen;
    QPainter painter(&look);
    for (const auto& [place, face] : survey.liveLooks)
        painter.drawImage(QPoint(place.left, place.top), face);
    for (const coursegen::TypedBox& typed : survey.typedBoxes) {
        const QRect edit(typed.rect.left, typed.rect.top, typed.rect.Width(), typed.rect.Height());
        const QString text = QString::fromStdString(typed.text);
        painter.fillRect(edit, Qt::white);
        platform::look::editWords(painter, edit, typed.password ? QString(text.size(), QChar(0x25CF)) : text,
                                  platform::look::dialogFont());
    }
    return look;
}

// A frame the class lays nothing on (the finish frame) that shows a dialog an earlier frame showed: the
// components that frame's class laid on the dialog (a tool bar, a menu bar), as they showed there, for the
// dialog keeps them while it stands.
std::vector<std::pair<CRect, QImage>> componentsKept(const coursegen::QuestionSource& source,
                                                     const std::vector<coursegen::FrameSurvey>& surveys, std::size_t frame)
{
    const auto laysNothing = [&](std::size_t k) { return surveys.at(k).liveFaces.empty() && surveys.at(k).controls.empty(); };
    const coursegen::SourceFrame& step = source.frames.at(frame);
    if (!step.window || !laysNothing(frame))
        return {};
    // The last frame before that shows the dialog and lays anything on it (one laying nothing keeps them too).
    for (std::size_t k = frame; k-- > 0;) {
        const coursegen::SourceFrame& earlier = source.frames[k];
        if (!earlier.window || *earlier.window != *step.window || earlier.windowTitle != step.windowTitle || laysNothing(k))
            continue;
        const coursegen::FrameSurvey& laid = surveys.at(k);
        std::vector<std::pair<CRect, QImage>> kept;
        for (const CRect& face : laid.liveFaces) {
            const bool onDialog = step.window->PtInRect(face.TopLeft());
            const bool button = std::find(laid.liveButtons.begin(), laid.liveButtons.end(), face) != laid.liveButtons.end();
            const auto look = std::find_if(laid.shownLooks.begin(), laid.shownLooks.end(),
                                           [&](const auto& shown) { return shown.first == face; });
            if (onDialog && !button && look != laid.shownLooks.end())
                kept.push_back(*look);
        }
        return kept;
    }
    return {};
}

// Whether a run looks for the problems of what it draws: the ordinary run does; a dense run draws the twins of
// screens that run has checked, and the checks read pixels at logical places.
enum class Checks { Run, Skip };

// The screenshots of the frames, each with what the class shows on it; the problems of each frame are added
// to `problems` as "frame K: …", and so is every thing a dialog loses from one frame to the next without a
// statement saying so. `ribbonsShown`: the ribbon each frame carries from the frames before it (one that lays
// its own shows that instead, see ribbonItemsOn). `namedLines`: the areas each frame names on hover, as the
// runtime reads them.
std::vector<QImage> frameScreens(const coursegen::QuestionSource& source, const std::vector<coursegen::FrameSurvey>& surveys,
                                 const coursegen::LiveStage& stage, const coursegen::LabelTable& labels,
                                 std::vector<std::string>& problems, std::vector<coursegen::RibbonStates>& statesShown,
                                 std::vector<coursegen::StaticRibbon>& ribbonsShown, std::string& namedLines,
                                 Checks checks = Checks::Run)
{
    std::vector<QImage> screens;
    // Each frame's screen with the class's buttons and boxes on it, as a child dialog's frame shows it beneath.
    std::vector<QImage> looks;
    const std::vector<coursegen::Scene> scenes = scenesOf(source);
    for (const std::string& problem : coursegen::checkDialogContinuity(source, scenes, liveThingsOf(surveys)))
        problems.push_back(problem);
    for (const std::string& problem : coursegen::checkChildWindows(source))
        problems.push_back(problem);
    for (const std::string& problem : coursegen::checkThumbnailsAgree(scenes))
        problems.push_back(problem);
    for (const std::string& problem : coursegen::checkStateAcrossSteps(source, scenes))
        problems.push_back(problem);
    for (const std::string& problem : coursegen::checkSelections(source, scenes))
        problems.push_back(problem);
    for (const std::string& problem : coursegen::checkColourBoxes(source, scenes))
        problems.push_back(problem);
    for (const std::string& problem : coursegen::checkValueBoxes(surveys))
        problems.push_back(problem);
    for (const std::string& problem : coursegen::checkTypedWords(source, surveys))
        problems.push_back(problem);
    ribbonsShown.clear();
    statesShown.clear();
    const std::vector<std::optional<QRect>> dialogs = coursegen::drawnDialogs(source, scenes, surveys);
    // The screen a child dialog opened from, as the learner sees it beneath the child: the frame's own, or,
    // where the child's step changed the slide (a message after a replace), that frame drawn again over the
    // slide as the step left it, its dialog and the class's controls standing as they were.
    const std::function<QImage(std::size_t, const std::vector<coursegen::SceneStatement>&)> screenBeneath =
        [&](std::size_t k, const std::vector<coursegen::SceneStatement>& slide) {
            if (slide == scenes[k].slide)
                return looks.at(k);
            coursegen::Scene redrawn = scenes[k];
            redrawn.slide = slide;
            const std::optional<std::size_t> below = source.frames[k].under;
            const QImage under = below ? screenBeneath(*below, slide) : QImage();
            return withLiveLooks(coursegen::frameScreen(source, int(k + 1), redrawn, surveys.at(k), ribbonsShown.at(k), labels,
                                                        statesShown.at(k), dialogs.at(k), below ? &under : nullptr)
                                     .image,
                                 surveys.at(k));
        };
    const std::vector<int> toolTabs = toolTabsOf(scenes, surveys);
    coursegen::StaticRibbon ribbon = stage.homeRibbon();
    if (const std::optional<coursegen::RibbonTab> opening = coursegen::openingTab(tabsBeforeTheirSteps(source, surveys));
        opening && inDocumentsRibbon({QImage(), {}, opening->context, opening->tab}))
        ribbon = stage.mainTabRibbon(opening->context, opening->tab);
    // The spreadsheet window's ribbon as its last frame laid it: a dialog over the sheet leaves it standing.
    coursegen::StaticRibbon sheetRibbon;
    std::vector<coursegen::RibbonFrame> tabs;
    coursegen::RibbonStates states;
    int mainTabLeft = inDocumentsRibbon(ribbon) ? ribbon.tab : 1;  // the main tab last in view
    for (std::size_t i = 0; i < source.frames.size(); ++i) {
        const coursegen::FrameSurvey& survey = surveys.at(i);
        coursegen::RibbonFrame& tab = tabs.emplace_back();
        // A frame without a ribbon of its own shows the main tab its source names ("ribbon design"), and so
        // do the next.
        for (const coursegen::SceneStatement& statement : source.frames[i].scene) {
            if (statement.kind != "ribbon" || survey.liveRibbon)
                continue;
            if (!survey.statedRibbon)
                ribbon = stage.tabRibbon(statement.words.front());
            tab.stated = survey.statedRibbon ? survey.tabShown : coursegen::RibbonTab {ribbon.context, ribbon.tab};
            tab.reason = reasonOf(statement);
        }
        // A main tab carried into the frame stands beside the tool tabs of the object selected on it; a tool
        // tab goes with its object, the ribbon back on the main tab the learner was on before it.
        if (const int tools = toolTabs.at(i);
            !survey.ownRibbon() && !source.frames[i].sheet && inDocumentsRibbon(ribbon) && tools != ribbon.context)
            ribbon = stage.mainTabRibbon(tools, ribbon.tab);
        else if (!survey.ownRibbon() && !source.frames[i].sheet && !tab.stated && onToolTab(ribbon) && tools != ribbon.context)
            ribbon = stage.mainTabRibbon(tools, mainTabLeft);
        const std::optional<std::size_t> under = source.frames[i].under;
        if (std::string error; !states.state(source.frames[i].scene, error))
            problems.push_back("frame " + std::to_string(i + 1) + ": " + error);
        const QImage beneath = under ? screenBeneath(*under, scenes[i].slide) : QImage();
        ribbonsShown.push_back(source.frames[i].sheet ? sheetRibbon : ribbon);
        if (const std::string wrong = toolTabsDisagree(source.frames[i], survey, ribbon, scenes[i]); !wrong.empty())
            problems.push_back("frame " + std::to_string(i + 1) + ": " + wrong);
        statesShown.push_back(states);
        coursegen::FrameScreen screen = coursegen::frameScreen(source, int(i + 1), scenes[i], survey, ribbonsShown.back(),
                                                               labels, states, dialogs.at(i), under ? &beneath : nullptr);
        if (const auto kept = componentsKept(source, surveys, i); !kept.empty()) {
            QPainter painter(&screen.image);
            for (const auto& [place, look] : kept)
                painter.drawImage(QPoint(place.left, place.top), look);
        }
        if (checks == Checks::Run) {
            for (std::string& problem : ribbonChromeProblems(source.frames[i], scenes[i], survey, ribbonsShown.back(),
                                                             screen.image, labels, statesShown.back()))
                screen.problems.push_back(std::move(problem));
            if (!survey.ownRibbon() && !source.frames[i].sheet) {
                std::vector<CRect> spots;
                for (const coursegen::SourceSpot& spot : source.frames[i].spots)
                    spots.push_back(spot.rect);
                for (std::string& problem : coursegen::checkSpotsOnRibbonBody(spots, ribbonsShown.back().items,
                                                                              coursegen::kRibbonTabRowBottom,
                                                                              coursegen::kRibbonBodyBottom))
                    screen.problems.push_back(std::move(problem));
            }
        }
        states.pick(survey.pictures, labels);
        if (const std::string sheet = coursegen::worksheetDisagreement(scenes[i]); !sheet.empty())
            screen.problems.push_back(sheet);
        for (const std::string& problem : screen.problems)
            problems.push_back("frame " + std::to_string(i + 1) + ": " + problem);
        namedLines += coursegen::namedAreasLine(int(i + 1), screen.named);
        looks.push_back(withLiveLooks(screen.image, survey));
        screens.push_back(std::move(screen.image));
        // The next frames show the ribbon as the learner leaves it: on the tab the step's first way chose. The
        // spreadsheet's own ribbon goes with its window: the presentation's comes back when it closes.
        if (survey.ownRibbon() && !source.frames[i].sheet)
            ribbon = {survey.ribbonChosen, survey.ribbonBand, survey.ribbonContext, survey.tabChosen.tab, survey.itemsChosen};
        else if (survey.ownRibbon())
            sheetRibbon = {survey.ribbonChosen, survey.ribbonBand, survey.ribbonContext, survey.tabChosen.tab, survey.itemsChosen};
        // A step that clicks a main tab's button leaves that tab in view.
        if (const coursegen::RibbonTab opened = survey.tabOpened;
            opened.tab != 0 && inDocumentsRibbon({QImage(), {}, opened.context, opened.tab}))
            ribbon = stage.mainTabRibbon(opened.context, opened.tab);
        if (const std::string missed = tabSpotMisses(source.frames[i]); !missed.empty())
            problems.push_back("frame " + std::to_string(i + 1) + ": " + missed);
        if (const int clicked = mainTabUnderSpot(source.frames[i]); clicked != 0 && !survey.ownRibbon() &&
                                                                    inDocumentsRibbon(ribbon)) {
            tab.opened = {ribbon.context, clicked};
            ribbon = stage.mainTabRibbon(ribbon.context, clicked);
        }
        tab.left = {ribbon.context, ribbon.tab};
        if (inDocumentsRibbon(ribbon))
            mainTabLeft = ribbon.tab;
        if (survey.liveRibbon)
            tab.opened = survey.tabOpened;
        tab.view = viewOf(scenes[i]);
    }
    for (const std::string& problem : coursegen::checkRibbonContinuity(tabs))
        problems.push_back(problem);
    if (checks == Checks::Skip)
        return screens;
    std::vector<coursegen::ShownFrame> shown;
    for (std::size_t i = 0; i < screens.size() && i < surveys.size(); ++i) {
        shown.push_back(coursegen::shownFrame(screens[i], surveys[i]));
        if (const std::optional<QRect>& dialog = dialogs.at(i))
            shown.back().dialog = CRect(dialog->left(), dialog->top(), dialog->right() + 1, dialog->bottom() + 1);
    }
    for (const std::string& problem : coursegen::checkDialogsHoldStill(source, scenes, shown))
        problems.push_back(problem);
    return screens;
}

// The slide object a drag takes hold of: the one whose box starts where the class takes the drag's picture.
const coursegen::SceneStatement* draggedObject(const coursegen::Scene& scene, const CRect& taken)
{
    constexpr int kReach = 4;
    for (const coursegen::SceneStatement& s : scene.slide)
        if (s.rect && coursegen::isSelectable(s.kind) && std::abs(s.rect->left - taken.left) <= kReach &&
            std::abs(s.rect->top - taken.top) <= kReach)
            return &s;
    return nullptr;
}

// Words dragged show where they will go: a dotted insertion point from the pointer down, and the small dotted
// box the pointer carries beside it. White is the drag's see-through colour.
QImage insertionMark(int width, int height)
{
    QImage mark = coursegen::canvas(QSize(width, height));
    mark.fill(Qt::white);
    QPainter painter(&mark);
    const QColor ink(70, 70, 70);
    const int box = std::min(10, std::max(4, width - 5));
    for (int y = 0; y < height - box / 2; y += 3)
        painter.fillRect(QRect(0, y, 2, 2), ink);
    painter.setPen(QPen(ink, 1, Qt::DotLine));
    painter.drawRect(QRect(width - box - 1, height - box - 1, box, box));
    return mark;
}

// The image a drag shows under the pointer is what the learner takes hold of, where the class takes the drag's
// picture: a slide object drawn alone (what lies under it does not go with it), else the screen there, at the
// picture's size; or the insertion mark of words dragged.
std::optional<QImage> dragPicture(const coursegen::SourcePicture& picture, const std::vector<coursegen::FrameSurvey>& surveys,
                                  const std::vector<coursegen::Scene>& scenes, const std::vector<QImage>& screens)
{
    if (picture.name.rfind("bk_insert", 0) == 0)
        return insertionMark(picture.width, picture.height);
    if (picture.name.rfind("bk_drag", 0) != 0)
        return std::nullopt;
    for (std::size_t i = 0; i < surveys.size() && i < screens.size() && i < scenes.size(); ++i) {
        if (surveys[i].dragPictures.empty())
            continue;
        const CRect& taken = surveys[i].dragPictures.front();
        const coursegen::SceneStatement* object = draggedObject(scenes[i], taken);
        if (!object)
            return platform::logicalCopy(screens[i], QRect(taken.left, taken.top, picture.width, picture.height));
        coursegen::Scene alone;
        alone.slide.push_back(*object);
        coursegen::dropSelectionMarks(alone.slide.back());
        QImage slide(screens[i].size(), QImage::Format_RGB32);
        slide.setDevicePixelRatio(screens[i].devicePixelRatio());
        slide.fill(Qt::white);
        {
            QPainter painter(&slide);
            coursegen::drawSlideThumbnail(painter, alone, coursegen::kSlideCanvas);
        }
        return platform::logicalCopy(slide, QRect(taken.left, taken.top, picture.width, picture.height));
    }
    return std::nullopt;
}

// A colour button shows the colour its box holds where the class lays it: the colour the frame's window
// states for a colour box at its place, else black, the colour a box holds until one is picked. One
// picture serves every frame that lays the button, so those frames must agree on the colour.
void paintColourButtons(const coursegen::QuestionSource& source, const std::vector<coursegen::FrameSurvey>& surveys,
                        const std::vector<coursegen::Scene>& scenes, const coursegen::LabelTable& labels, int number,
                        std::vector<std::pair<std::string, std::string>>& pictures, std::vector<std::string>& problems)
{
    for (std::size_t k = 0; k < source.pictures.size() && k < pictures.size(); ++k) {
        coursegen::Label own;
        if (!isColourButton(pictureLabel(source.pictures[k], number, labels, own)))
            continue;
        const std::string stem = coursegen::pictureStem(source.pictures[k].name).second;
        std::optional<std::pair<std::string, std::size_t>> held;  // the colour's words, the frame that laid it
        for (std::size_t i = 0; i < surveys.size() && i < scenes.size(); ++i)
            for (const coursegen::LaidButton& button : surveys[i].laidButtons) {
                if (button.picture != stem)
                    continue;
                const std::string colour = coursegen::colourHeldAt(scenes[i], button.rect).value_or("黑色");
                if (held && held->first != colour)
                    problems.push_back("frame " + std::to_string(i + 1) + ": the colour button " + stem + " holds " + colour +
                                       " here and " + held->first + " on frame " + std::to_string(held->second + 1) +
                                       " (one picture shows both: give it pictures of its own)");
                else
                    held = {colour, i};
            }
        if (held)
            pictures[k].second = questionPicture(source.pictures[k], number, labels, coursegen::colourOfBox(held->first));
    }
}

// A picture the class stands a button on that is part of the screen (a strip of the ribbon the class judges
// as a button): the screen of the first frame that lays the button, under it; lit as the ribbon lights a
// place under the pointer when it is the "in" picture.
std::optional<QImage> screenPicture(const coursegen::SourcePicture& picture, const std::vector<coursegen::FrameSurvey>& surveys,
                                    const std::vector<QImage>& screens)
{
    if (!picture.screenAt)
        return std::nullopt;
    for (std::size_t i = 0; i < surveys.size() && i < screens.size(); ++i)
        for (const CRect& button : surveys[i].liveButtons) {
            if (button.TopLeft() != *picture.screenAt)
                continue;
            QImage under = platform::logicalCopy(screens[i], QRect(button.left, button.top, picture.width, picture.height));
            if (picture.name.find("_in.") != std::string::npos) {
                const QRect all(QPoint(0, 0), platform::logicalSize(under));
                QPainter painter(&under);
                painter.fillRect(all, QColor(255, 231, 162, 110));
                painter.setPen(QColor(214, 160, 60));
                painter.drawRect(all.adjusted(0, 0, -1, -1));
            }
            return under;
        }
    return std::nullopt;
}

// The texts and pictures of a question source, and its demonstration derived from its class (when one
// is registered) on the archive that holds the rest. The class is surveyed first, on blank screenshots, so
// that each screenshot shows what the class judges where it judges it.
// What draws each image button the class judges, as a line of the course's record each; the faults of a
// judged gallery cell are problems of its frame.
void recordJudgedCells(int number, const std::vector<coursegen::FrameSurvey>& surveys, const coursegen::LabelTable& labels,
                       const coursegen::GalleryFamilies& families, std::vector<std::string>& problems, std::string& record)
{
    for (std::size_t i = 0; i < surveys.size(); ++i)
        for (const coursegen::JudgedPicture& judged : surveys[i].pictures) {
            const coursegen::JudgedCell cell = coursegen::judgedCell(judged.picture, judged.size, number, labels, families);
            record += coursegen::judgedCellLine(number, int(i + 1), judged.row, cell) + '\n';
            for (const std::string& fault : cell.faults)
                problems.push_back("frame " + std::to_string(i + 1) + ": " + fault);
        }
}

// The dialog windows frame k shows: its own, then each it was opened from, still beneath it.
std::vector<CRect> dialogWindows(const coursegen::QuestionSource& source, std::size_t k)
{
    std::vector<CRect> windows;
    for (std::optional<std::size_t> at = k; at && source.frames[*at].window; at = source.frames[*at].under)
        windows.push_back(*source.frames[*at].window);
    return windows;
}

// What the dialog windows of frame k show to read, each window's title, texts and controls.
std::vector<CRect> dialogReadPlaces(const coursegen::QuestionSource& source, const std::vector<QImage>& screens, std::size_t k)
{
    std::vector<CRect> places;
    for (const CRect& window : dialogWindows(source, k)) {
        const std::vector<CRect> read = coursegen::readPlaces(screens[k], window);
        places.insert(places.end(), read.begin(), read.end());
    }
    return places;
}

// The program window below its ribbon: the slide, its panes and views.
constexpr int kBodyTop = 168;
// The tab row above a tab's band, down to the band's top.
constexpr int kTabRowHeight = 26;

// Where frame k (from the second) shows what its step changed, and the finish frame what the question changed
// since the first: the finish panel and the stage's bar keep off those places. In the program window the
// ribbon (its group names too) and the status bar are left out (a tab chosen is no result to keep clear); its
// title bar is not: it names the file saved. A window just opened is read as its texts and controls (see
// dialogReadPlaces), not as one changed place.
constexpr int kTitleBarBottom = 28;

std::vector<CRect> changedPlacesOf(const coursegen::QuestionSource& source, const std::vector<QImage>& screens, std::size_t k)
{
    const bool lastFrame = k + 1 == screens.size();
    const std::optional<CRect>& window = source.frames[k].window;
    const bool windowOpened = !lastFrame && window && window != source.frames[k - 1].window;
    QImage before = screens[lastFrame ? 0 : k - 1];
    const QImage& after = screens[k];
    // The window just opened (and its shadow) counts as no change: a change beside it would otherwise join it
    // into one place as large as the window, which the bar then weighs as the step's result.
    if (windowOpened && before.size() == after.size()) {
        const QRect shadowed(window->left - 8, window->top - 8, window->Width() + 16, window->Height() + 16);
        QPainter painter(&before);
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.drawImage(shadowed.topLeft(), after.copy(shadowed));
    }
    const bool programWindow = source.frames[k + 1 == screens.size() ? 0 : k - 1].screen.empty() &&
                               source.frames[k].screen.empty();
    std::vector<CRect> places;
    if (programWindow) {
        places = coursegen::changedPlaces(before, after, CRect(0, 0, after.width(), kTitleBarBottom));
        const std::vector<CRect> body =
            coursegen::changedPlaces(before, after, CRect(0, kBodyTop, after.width(), coursegen::kStatusBarTop));
        places.insert(places.end(), body.begin(), body.end());
    } else {
        places = coursegen::changedPlaces(before, after, CRect(0, 0, after.width(), after.height()));
    }
    return places;
}

// The frame script's lines of those places, of what the dialog windows each frame shows give to read (their
// titles, texts and controls, not their bare faces), which the bar keeps off too where it finds room, and of
// the windows themselves, which the bar leaves whole where the screen has room beside them.
std::string resultPlacesScript(const coursegen::QuestionSource& source, const std::vector<QImage>& screens)
{
    std::string lines;
    for (std::size_t k = 0; k < source.frames.size() && k < screens.size(); ++k) {
        std::vector<CRect> read;
        for (const CRect& window : dialogWindows(source, k)) {
            const std::vector<CRect> places = coursegen::finerReadPlaces(screens[k], window);
            read.insert(read.end(), places.begin(), places.end());
        }
        lines += coursegen::placesLine("WINDOW", int(k + 1), read);
        lines += coursegen::placesLine("DIALOG", int(k + 1), dialogWindows(source, k));
    }
    for (std::size_t k = 1; k < screens.size() && k < source.frames.size(); ++k)
        lines += coursegen::placesLine("RESULT", int(k + 1), changedPlacesOf(source, screens, k));
    return lines;
}

// Whether the ribbon a frame's picture shows, where the class lays none, answers a click on another of its
// tabs (the runtime then lays it live and turns it, as the program's tabs answer): not where the program would
// not answer there: under a dialog, on the desktop, in a slide show, in the spreadsheet's window, with the
// ribbon minimized or the program's windows arranged, or where the ribbon stands away from the window's corner.
bool pictureHeadAnswers(const coursegen::SourceFrame& frame, const coursegen::FrameSurvey& survey,
                        const coursegen::StaticRibbon& ribbon, const coursegen::Scene& scene)
{
    return !survey.ownRibbon() && !frame.sheet && !frame.desktop && frame.screen.empty() && !frame.window && !frame.under &&
           ribbon.context >= 0 && ribbon.tab >= 1 && ribbon.band.left == 0 && ribbon.band.top == 0 &&
           std::none_of(scene.slide.begin(), scene.slide.end(),
                        [](const coursegen::SceneStatement& s) { return s.kind == "minimized" || s.kind == "windows"; });
}

// The faces a live ribbon draws over its shared pictures on frame k, by picture stem: what the ribbon's boxes,
// check boxes and size group hold, and the title bar naming the document a step opened or saved.
std::vector<std::pair<std::string, coursegen::HeldFace>> heldFacesOf(int ribbonContext,
                                                                     const coursegen::RibbonStates& states,
                                                                     const coursegen::Scene& scene,
                                                                     const coursegen::LabelTable& labels)
{
    std::vector<std::pair<std::string, coursegen::HeldFace>> faces = coursegen::ribbonFacesHeld(states, scene, labels);
    const auto document = std::find_if(scene.slide.begin(), scene.slide.end(),
                                       [](const coursegen::SceneStatement& s) { return s.kind == "document"; });
    if (document != scene.slide.end() && !document->words.empty() && ribbonContext >= 0) {
        const std::string bar = CMenu_PPT07Main::MainBarPicture(ribbonContext);
        faces.emplace_back(CDBImage::LowerName(bar.substr(0, bar.rfind('.'))),
                           coursegen::retitledMainBar(ribbonContext, labels,
                                                      coursegen::titleFor(document->words.front())));
    }
    return faces;
}

// What the live ribbon holds on each frame whose class lays one, or whose picture's ribbon answers its tabs, as
// lines "RIBBON_n=stem,picture,x,y[,name];…": it draws each held face over its shared picture of that stem, at
// x,y within it, and names the item so where the face shows another choice. The faces become pictures of the question, one per distinct face. A face is told apart and named
// by its ordinary drawing, whatever the run's scale: a dense run's twin of a face then bears the name the
// ordinary archive's script gives it, where faces alike at one scale but not the other would number apart.
std::string heldItemsScript(const coursegen::QuestionSource& source, const std::vector<coursegen::FrameSurvey>& surveys,
                            const std::vector<coursegen::StaticRibbon>& ribbonsShown,
                            const std::vector<coursegen::RibbonStates>& statesShown,
                            const std::vector<coursegen::Scene>& scenes, const coursegen::LabelTable& labels,
                            std::vector<std::pair<std::string, std::string>>& pictures)
{
    std::map<std::string, std::string> nameOfFace;  // by the ordinary face's bytes
    std::string lines;
    for (std::size_t k = 0; k < surveys.size() && k < statesShown.size() && k < scenes.size(); ++k) {
        const bool pictureHead = k < source.frames.size() && k < ribbonsShown.size() &&
                                 pictureHeadAnswers(source.frames[k], surveys[k], ribbonsShown[k], scenes[k]);
        if (!surveys[k].liveRibbon && !pictureHead)
            continue;
        std::string line;
        const int context = surveys[k].liveRibbon ? surveys[k].ribbonContext : ribbonsShown[k].context;
        const auto faces = heldFacesOf(context, statesShown[k], scenes[k], labels);
        const auto ordinaryFaces = coursegen::drawingScale() == 1 ? faces : [&] {
            const coursegen::AtDrawingScale ordinary(1);
            return heldFacesOf(context, statesShown[k], scenes[k], labels);
        }();
        for (std::size_t i = 0; i < faces.size() && i < ordinaryFaces.size(); ++i) {
            const auto& [stem, face] = faces[i];
            if (face.image.isNull() || ordinaryFaces[i].second.image.isNull())
                continue;
            std::string ordinaryBytes = jpegOf(ordinaryFaces[i].second.image);
            auto named = nameOfFace.find(ordinaryBytes);
            if (named == nameOfFace.end()) {
                const std::string name = "ribbon_held_" + std::to_string(nameOfFace.size() + 1) + ".jpg";
                pictures.emplace_back(name, jpegOf(face.image));
                named = nameOfFace.emplace(std::move(ordinaryBytes), name).first;
            }
            line += (line.empty() ? "" : ";") + stem + ',' + named->second + ',' + std::to_string(face.at.x()) + ',' +
                    std::to_string(face.at.y()) + (face.name ? ',' + *face.name : std::string());
        }
        if (!line.empty())
            lines += "RIBBON_" + std::to_string(k + 1) + '=' + line + '\n';
    }
    return lines;
}

// The choices each frame's slide holds, as lines "CHOSEN_n=stem,mark;…": every menu, gallery or ribbon the
// class lays marks the item of that stem as the program marks the current choice.
std::string chosenItemsScript(const std::vector<coursegen::Scene>& scenes, const coursegen::LabelTable& labels)
{
    std::string lines;
    for (std::size_t k = 0; k < scenes.size(); ++k) {
        std::string line;
        for (const std::string& stem : coursegen::currentChoices(scenes[k]))
            line += (line.empty() ? "" : ";") + stem + ',' + coursegen::choiceMarkOf(stem, labels);
        if (!line.empty())
            lines += "CHOSEN_" + std::to_string(k + 1) + '=' + line + '\n';
    }
    return lines;
}

// Those ribbons as lines "HEAD_n=context,tab".
std::string pictureHeadsScript(const coursegen::QuestionSource& source, const std::vector<coursegen::FrameSurvey>& surveys,
                               const std::vector<coursegen::StaticRibbon>& ribbonsShown,
                               const std::vector<coursegen::Scene>& scenes)
{
    std::string lines;
    for (std::size_t k = 0; k < source.frames.size() && k < surveys.size() && k < ribbonsShown.size() && k < scenes.size(); ++k)
        if (pictureHeadAnswers(source.frames[k], surveys[k], ribbonsShown[k], scenes[k]))
            lines += "HEAD_" + std::to_string(k + 1) + '=' + std::to_string(ribbonsShown[k].context) + ',' +
                     std::to_string(ribbonsShown[k].tab) + '\n';
    return lines;
}

// How the work area is read: in blocks, as the exercise bar weighs it (a paragraph, a row of thumbnails close
// together, one place each), or apart, as the hint box keeps off it (each line, each thumbnail and its number,
// and in normal view the slide pane's current thumbnail too): a box that would hide a line or a slide's number
// whole moves, where a block larger than the box would hold it.
enum class Reading { Blocks, Apart };

// The dialog windows and their shadows painted over in the face beside them: what they cover is no part of
// the work area.
void paintOverWindows(QImage& work, const std::vector<CRect>& windows, const QColor& face)
{
    QPainter painter(&work);
    for (const CRect& window : windows)
        painter.fillRect(QRect(window.left - 8, window.top - 8, window.Width() + 16, window.Height() + 16), face);
}

// The slide pane's thumbnail of the slide the learner is on (the one in its selection frame, with its number),
// the dialogs over it left out: it tells them which slide they are on. The others only show what the file
// holds; a box may stand over them as over the pane's face.
std::vector<CRect> currentThumbnailPlaces(const QImage& screen, const coursegen::Scene& scene, const std::vector<CRect>& windows)
{
    const int width = coursegen::slidePaneWidth(scene);
    if (width == 0)
        return {};
    const CRect pane(0, kBodyTop, width, coursegen::kStatusBarTop);
    QImage work = screen.convertToFormat(QImage::Format_RGB32);
    paintOverWindows(work, windows, work.pixelColor(1, coursegen::kStatusBarTop - 2));
    std::vector<CRect> places = coursegen::contentPlaces(work, pane);
    std::erase_if(places, [&work](const CRect& place) {
        const int x = (place.left + place.right) / 2;
        for (int y = place.top; y < place.bottom; ++y)
            if (work.pixel(x, y) == coursegen::kCurrentThumbnailFrame)
                return false;
        return true;
    });
    return places;
}

// What the program window's work area shows to read, the dialogs over it left out: in normal view the slide's
// words, pictures and shapes (not the prompts and frames of its placeholders, which say nothing of the task),
// in master view its placeholders too, in the other views each thumbnail.
std::vector<CRect> slideContentPlaces(const QImage& screen, const coursegen::Scene& scene, const std::vector<CRect>& windows,
                                      Reading reading)
{
    const std::string view = viewOf(scene);
    const bool normal = view == "normal";
    // The other views' scroll bar at the right tells nothing to read.
    const QRect shown = normal || view == "master"
                            ? coursegen::kSlideShown
                            : QRect(0, kBodyTop, screen.width() - coursegen::kViewScrollWidth, coursegen::kStatusBarTop - kBodyTop);
    QImage work = screen.convertToFormat(QImage::Format_RGB32);
    QPainter painter(&work);
    if (normal) {
        painter.setClipRect(shown);
        coursegen::drawSlideThumbnail(painter, scene, coursegen::kSlideCanvas);
    }
    painter.end();
    paintOverWindows(work, windows, work.pixelColor(shown.left() + 2, shown.bottom() - 2));
    const CRect box(shown.left(), shown.top(), shown.right() + 1, shown.bottom() + 1);
    if (reading == Reading::Blocks)
        return coursegen::contentPlaces(work, box);
    std::vector<CRect> places = coursegen::finerContentPlaces(work, box);
    if (normal) {
        const std::vector<CRect> pane = currentThumbnailPlaces(screen, scene, windows);
        places.insert(places.end(), pane.begin(), pane.end());
    }
    return places;
}

// Whether frame k shows the program window (with or without a dialog over it), not another screen.
bool showsProgramWindow(const coursegen::SourceFrame& frame)
{
    const std::string& kind = frame.screen;
    return kind.empty() || kind == "window" || kind == "same" || kind == "child";
}

// Each frame's work-area contents (slideContentPlaces, beside the frame's dialogs), none for a frame that shows
// another screen: what the frame script's READ lines and the hint boxes' placing both keep off.
std::vector<std::vector<CRect>> workAreaContents(const coursegen::QuestionSource& source, const std::vector<QImage>& screens,
                                                 const std::vector<coursegen::Scene>& scenes, Reading reading)
{
    std::vector<std::vector<CRect>> contents(source.frames.size());
    for (std::size_t k = 0; k < source.frames.size() && k < screens.size() && k < scenes.size(); ++k)
        if (showsProgramWindow(source.frames[k]))
            contents[k] = slideContentPlaces(screens[k], scenes[k], dialogWindows(source, k), reading);
    return contents;
}

// The items of the ribbon frame k shows, its band among them: the frame's own ribbon, else the one it carries.
const std::vector<coursegen::RibbonItemShown>& ribbonItemsOn(const coursegen::FrameSurvey& survey,
                                                             const coursegen::StaticRibbon& carried)
{
    return survey.ownRibbon() ? survey.itemsShown : carried.items;
}

// The names along the tab row `row` of `screen`: each run of columns holding dark pixels (the words, over the
// row's light gradient), runs a few pixels apart joined, as one tab's name.
std::vector<CRect> tabNamePlaces(const QImage& screen, const CRect& row)
{
    constexpr int kInk = 110;  // darker than the row's face, the tabs' frames and the tool tabs' tints
    constexpr int kJoin = 6;   // a gap within a name
    const QRect area = QRect(row.left, row.top, row.Width(), row.Height()).intersected(screen.rect());
    std::vector<CRect> places;
    int first = -1, last = -1;
    for (int x = area.left(); x <= area.right() + 1; ++x) {
        bool ink = false;
        for (int y = area.top(); x <= area.right() && y <= area.bottom() && !ink; ++y)
            ink = qGray(screen.pixel(x, y)) < kInk;
        if (ink) {
            if (first < 0 || x - last > kJoin) {
                if (first >= 0)
                    places.emplace_back(first, area.top(), last + 1, area.bottom() + 1);
                first = x;
            }
            last = x;
        }
    }
    if (first >= 0)
        places.emplace_back(first, area.top(), last + 1, area.bottom() + 1);
    return places;
}

// What frame k shows to read besides its dialogs, which the stage's bar and the finish panel keep off where
// they find room: in the program window its head (title bar and tab row, and the groups of its band holding
// what this step or a later one presses, `needed`) and its work area's words, pictures and shapes
// (slideContentPlaces).
std::vector<CRect> shownReadPlaces(const coursegen::QuestionSource& source, const QImage& screen,
                                   const std::vector<coursegen::RibbonItemShown>& ribbon, const std::vector<CRect>& workArea,
                                   const std::vector<CRect>& needed, std::size_t k)
{
    if (!showsProgramWindow(source.frames[k]))
        return {};
    const auto band = std::ranges::find_if(ribbon, [](const coursegen::RibbonItemShown& item) {
        return !ribbon::bandGroupsOf(item.picture + ".jpg").empty();
    });
    const coursegen::RibbonItemShown none;
    const coursegen::RibbonItemShown& shown = band == ribbon.end() ? none : *band;
    const std::vector<CRect> windows = dialogWindows(source, k);
    std::vector<CRect> places =
        coursegen::headReadPlaces(shown.picture, shown.rect, screen.width(), kBodyTop, windows, needed);
    // Each tab of the tab row is read on its own as well: the head's one strip weighs little against its width,
    // and a bar over the row would hide the tabs that lead to every command.
    if (band != ribbon.end()) {
        const CRect tabRow(0, std::max(0, int(shown.rect.top) - kTabRowHeight), screen.width(), shown.rect.top);
        for (const CRect& tab : tabNamePlaces(screen, tabRow))
            if (std::ranges::none_of(windows,
                                     [&tab](const CRect& window) { return CRect().IntersectRect(tab, window) != 0; }))
                places.push_back(tab);
    }
    places.insert(places.end(), workArea.begin(), workArea.end());
    return places;
}

// Whether a place takes more than a quarter of the frame's screen (the slide, where a press anywhere counts;
// another screen the step opened).
bool largeOnScreen(const CRect& place)
{
    return 4LL * place.Width() * place.Height() > 1LL * coursegen::kFrameScreenWidth * coursegen::kFrameScreenHeight;
}

// What each frame's judges watch (its hot spots, presses, controls and image buttons; not a wide area): on an
// earlier frame the bar keeps off what a later step needs, where it finds room.
std::vector<CRect> judgedPlacesOf(const coursegen::QuestionSource& source, const coursegen::FrameSurvey& survey, std::size_t k)
{
    std::vector<CRect> places;
    for (const coursegen::JudgedPlace& place : survey.places)
        if (!largeOnScreen(place.rect))
            places.push_back(place.rect);
    for (const coursegen::SourceSpot& spot : source.frames[k].spots)
        places.push_back(spot.rect);
    places.insert(places.end(), survey.judgedButtons.begin(), survey.judgedButtons.end());
    return places;
}

// The frame script's "WORK_n" lines: the words each frame shows selected in the program window, which its step
// works on (a look-up, a format, a translation), left out where a dialog of the frame stands over them. The
// stage's bar keeps them clear as it does the judged places: a learner checks the words before acting.
std::string workedOnScript(const coursegen::QuestionSource& source, const std::vector<coursegen::Scene>& scenes)
{
    std::string lines;
    for (std::size_t k = 0; k < source.frames.size() && k < scenes.size(); ++k) {
        if (!showsProgramWindow(source.frames[k]))
            continue;
        const std::vector<CRect> windows = dialogWindows(source, k);
        std::vector<CRect> selected;
        for (const coursegen::SceneStatement& s : scenes[k].slide)
            if (s.kind == "highlight" && s.rect &&
                std::ranges::none_of(windows, [&s](const CRect& window) { return CRect().IntersectRect(*s.rect, window) != 0; }))
                selected.push_back(*s.rect);
        lines += coursegen::placesLine("WORK", int(k + 1), selected);
    }
    return lines;
}

// The frame script's lines of both, "READ_n" and "JUDGED_n". Before the last frame the learner also watches
// what the question will have changed, where the frame shows it.
std::string readAndJudgedScript(const coursegen::QuestionSource& source, const std::vector<coursegen::FrameSurvey>& surveys,
                                const std::vector<QImage>& screens, const std::vector<coursegen::StaticRibbon>& ribbonsShown,
                                const std::vector<std::vector<CRect>>& workArea)
{
    std::string lines;
    const std::size_t count = std::min({source.frames.size(), screens.size(), workArea.size(), surveys.size(), ribbonsShown.size()});
    const std::vector<CRect> finish = count > 1 ? changedPlacesOf(source, screens, count - 1) : std::vector<CRect> {};
    std::vector<std::vector<CRect>> judged;
    for (std::size_t k = 0; k < source.frames.size() && k < surveys.size(); ++k)
        judged.push_back(judgedPlacesOf(source, surveys[k], k));
    for (std::size_t k = 0; k < count; ++k) {
        std::vector<CRect> needed;
        for (std::size_t later = k; later < count; ++later)
            needed.insert(needed.end(), judged[later].begin(), judged[later].end());
        std::vector<CRect> read =
            shownReadPlaces(source, screens[k], ribbonItemsOn(surveys[k], ribbonsShown[k]), workArea[k], needed, k);
        if (k + 1 < count)
            std::ranges::copy(coursegen::resultsInView(finish, CSize(coursegen::kFrameScreenWidth, coursegen::kFrameScreenHeight),
                                                       dialogWindows(source, k)),
                              std::back_inserter(read));
        lines += coursegen::placesLine("READ", int(k + 1), read);
    }
    for (std::size_t k = 0; k < judged.size(); ++k)
        lines += coursegen::placesLine("JUDGED", int(k + 1), judged[k]);
    return lines;
}

// What frame k's hint box keeps off (HintPlace.h): the places its judges and openers watch, which the hint
// frames (a wide area, where a press anywhere counts, is not framed), its hot spots, the buttons its judges
// watch, the boxes the step types into, and where the demonstration presses (an opener a judge does not
// watch, a menu's item); the program's ribbon, when no dialog stands over it; and what the learner reads there:
// what the last step changed, unless it changed most of the frame (another screen), the dialogs' texts and
// controls, the controls the class lays, the slide's contents beside them, and behind a dialog the program's
// title bar and ribbon; and the dialogs' edges.
coursegen::HintSurroundings hintSurroundings(const coursegen::QuestionSource& source, const coursegen::FrameSurvey& survey,
                                             const std::vector<QImage>& screens, const std::vector<CPoint>& presses,
                                             const std::vector<CRect>& workArea, std::size_t k)
{
    const CRect screen(0, 0, coursegen::kFrameScreenWidth, coursegen::kFrameScreenHeight);
    auto framedAt = [](CRect place) {
        place.InflateRect(3, 3);  // the frame is drawn around it
        return place;
    };
coursegen::HintSurroundings around;
    for (const coursegen::JudgedPlace& place : survey.places)
        if (!largeOnScreen(place.rect))
            around.framed.push_back(framedAt(place.rect));
    for (const coursegen::SourceSpot& spot : source.frames[k].spots)
        around.framed.push_back(framedAt(spot.rect));
    around.framed.insert(around.framed.end(), survey.judgedButtons.begin(), survey.judgedButtons.end());
    for (const coursegen::TypedBox& box : survey.typedBoxes)
        around.framed.push_back(box.rect);
    for (const CPoint press : presses)
        around.framed.push_back(framedAt(CRect(press, CSize(1, 1))));
    around.read = dialogReadPlaces(source, screens, k);
    around.windows = dialogWindows(source, k);
    for (const coursegen::LiveControl& control : survey.controls)
        around.read.push_back(control.rect);
    if (k > 0 && k + 1 < screens.size())
        std::ranges::copy_if(changedPlacesOf(source, screens, k), std::back_inserter(around.read),
                             [](const CRect& place) { return !largeOnScreen(place); });
    const std::string& kind = source.frames[k].screen;
    around.read.insert(around.read.end(), workArea.begin(), workArea.end());
    // Behind a dialog the ribbon leads nowhere, but its title bar and tabs still tell which program and tab the
    // dialog came from: a box moving off the dialog keeps off them where it finds room.
    if (dialogWindows(source, k).empty() && (kind.empty() || kind == "same"))
        around.ways.push_back(survey.ribbonBand.IsRectEmpty() ? CRect(0, 0, screen.right, kBodyTop) : survey.ribbonBand);
    else if (showsProgramWindow(source.frames[k]))
        around.read.push_back(CRect(0, 0, screen.right, kBodyTop));
    return around;
}

// The shapes a frame's hint box may take, the source's first: only as high as its lines at the source's width,
// then narrower and wider, the nearest widths first, each as high as its lines.
std::vector<CRect> hintBoxShapes(const coursegen::SourceFrame& frame, const CRect& given)
{
    constexpr int kNarrowest = 160, kWidest = 560, kWidthStep = 40;
    std::vector<CRect> shapes { given, coursegen::hintBoxHoldingLines(frame) };
    for (int change = kWidthStep; given.Width() - change >= kNarrowest || given.Width() + change <= kWidest; change += kWidthStep)
        for (const int width : {given.Width() - change, given.Width() + change})
            if (width >= kNarrowest && width <= kWidest)
                shapes.push_back(coursegen::hintBoxHoldingLines(frame, width));
    return shapes;
}

// A hint box that covers what it frames, where the demonstration presses or what the learner reads moved off
// it (HintPlace.h), at its own size where that finds a clear place, else in the shape (hintBoxShapes) that
// covers least; a box that can only cover what it frames is a problem of its frame. Any other box stands where
// its source puts it.
void placeHintBoxes(coursegen::QuestionSource& source, const std::vector<coursegen::FrameSurvey>& surveys,
                    const std::vector<QImage>& screens, const std::vector<std::vector<CPoint>>& presses,
                    const std::vector<std::vector<CRect>>& workArea, std::vector<std::string>& problems)
{
    const CRect area(0, 0, coursegen::kFrameScreenWidth, coursegen::kStatusBarTop);
    const std::vector<CPoint> none;
    for (std::size_t k = 0; k < source.frames.size() && k < surveys.size() && k < screens.size() && k < workArea.size(); ++k) {
        coursegen::SourceFrame& frame = source.frames[k];
        if (frame.methods.empty())
            continue;
        const CRect given = coursegen::hintBoxOnScreen(frame);
        const coursegen::HintSurroundings around = hintSurroundings(source, surveys[k], screens, k < presses.size() ? presses[k] : none,
                                                                    workArea[k], k);
        const CRect placed = coursegen::placedHintBox(hintBoxShapes(frame, given), area, around);
        if (placed != given)
            frame.hintBox = CRect(placed.left, placed.top, placed.Width(), placed.Height());
        if (coursegen::coveredArea(placed, around.framed) > 0)
            problems.push_back("frame " + std::to_string(k + 1) + ": the hint box " + std::to_string(placed.left) + "," +
                               std::to_string(placed.top) + " covers an item it frames wherever it stands");
    }
}

// What the video lessons show of a demonstrated question: its requirement and, frame by frame, the hint line of
// the method its demonstration takes.
coursegen::DemonstratedQuestion shownInLessons(const coursegen::QuestionSource& source, const coursegen::LiveStage& stage,
                                               const std::string& script)
{
    coursegen::DemonstratedQuestion noted {source.number, source.requirement, std::vector<std::string>(source.frames.size()), script};
    for (const auto& [frame, method] : stage.demonstrationMethods()) {
        if (frame < 1 || std::size_t(frame) > source.frames.size())
            continue;
        const std::vector<std::string>& methods = source.frames[std::size_t(frame - 1)].methods;
        if (method >= 1 && std::size_t(method) <= methods.size())
            noted.hints[std::size_t(frame - 1)] = methods[std::size_t(method - 1)];
    }
    return noted;
}

struct Drawing {
    const coursegen::LabelTable& labels;
    const coursegen::GalleryFamilies& families;
    const coursegen::DialogBook& dialogs;
};

// A question's source as both runs draw it: its words from the label table, its dialogs and panes from their
// definitions. The dense run reads it the same way, or its twins would lose every defined dialog and pane.
bool readSource(const std::string& text, const fs::path& file, int number, const Drawing& drawing,
                coursegen::QuestionSource& source, std::string& error)
{
    if (!coursegen::parseQuestionSource(text, number, source, error)) {
        error = file.string() + ": " + error;
        return false;
    }
    if (!coursegen::applyLabels(source, drawing.labels, error))
        return false;
    if (!coursegen::applyDialogs(source, drawing.dialogs, error)) {
        error = file.string() + ":\n" + error;
        return false;
    }
    return true;
}

bool generateFromSource(const std::string& text, const fs::path& file, int number, const Drawing& drawing,
                        coursegen::LiveStage& stage, CArchiveWriter& archive, coursegen::QuestionRecord& record,
                        std::string& listing, std::string& error)
{
    std::vector<std::string>& problems = record.problems;
    const coursegen::LabelTable& labels = drawing.labels;
    coursegen::QuestionSource source;
    if (!readSource(text, file, number, drawing, source, error))
        return false;
    std::string script;
    if (!toScriptBytes(coursegen::frameScript(source), script, error))
        return false;
    std::vector<std::pair<std::string, std::string>> pictures, surveyed;
    for (const coursegen::SourcePicture& picture : source.pictures) {
        if (picture.caption.empty() && !picture.screenAt && !labels.ofPicture(picture.name, number)) {
            error = "picture " + picture.name + " has no label and no icon: name it under [question] or [question " +
                    std::to_string(number) + "] in content/labels";
            return false;
        }
        pictures.emplace_back(picture.name, questionPicture(picture, number, labels));
        surveyed.emplace_back(picture.name, surveyPicture(picture, number, labels));
    }
    QImage blankScreen(coursegen::kFrameScreenWidth, coursegen::kFrameScreenHeight, QImage::Format_RGB32);
    blankScreen.fill(Qt::white);
    const std::string blankBackground = jpegOf(blankScreen);
    auto archiveWith = [&](const std::vector<std::string>& backgrounds, CArchiveWriter& out,
                           const std::vector<std::pair<std::string, std::string>>* shown = nullptr) {
        out.AddFile("course.ini", script);
        for (std::size_t i = 0; i < source.frames.size(); ++i)
            out.AddFile(coursegen::backgroundName(int(i + 1)), i < backgrounds.size() ? backgrounds[i] : blankBackground);
        for (const auto& [name, bytes] : shown ? *shown : pictures)
            out.AddFile(name, bytes);
    };
    std::vector<coursegen::FrameSurvey> surveys(source.frames.size());
    const bool playable = coursegen::LiveStage::playable(number);
    if (playable) {
        CArchiveWriter blank;
        archiveWith({}, blank, &surveyed);
        if (!stage.survey(source, blank, surveys, error))
            return false;
        const coursegen::ClassLaid laid = classLaid(surveys);
        for (coursegen::FrameSurvey& survey : surveys)
            survey.classLaid = laid;
        coursegen::placeTypedWords(source, surveys);
        listing = surveyListing(surveys);
        std::ranges::copy(coursegen::checkControlsOnDefinitions(source, surveys, labels), std::back_inserter(problems));
        recordJudgedCells(number, surveys, labels, drawing.families, problems, record.judgedCells);
    }
    std::ranges::copy(coursegen::checkJudgedPagesUnchosen(source, surveys), std::back_inserter(problems));
    std::ranges::copy(coursegen::checkFilesUnderTheirFilter(source), std::back_inserter(problems));
    std::vector<coursegen::RibbonStates> heldStates;
    std::vector<coursegen::StaticRibbon> ribbonsShown;
    std::string namedLines;
    const std::vector<QImage> screens = frameScreens(source, surveys, stage, labels, problems, heldStates, ribbonsShown, namedLines);
    std::vector<std::pair<std::string, std::string>> heldFaces;
    const std::vector<coursegen::Scene> scenes = scenesOf(source);
    const std::vector<std::vector<CRect>> workArea = workAreaContents(source, screens, scenes, Reading::Blocks);
    const std::string screenLines = resultPlacesScript(source, screens) + readAndJudgedScript(source, surveys, screens, ribbonsShown, workArea) +
                                    workedOnScript(source, scenes) +
                                    heldItemsScript(source, surveys, ribbonsShown, heldStates, scenes, labels, heldFaces) + namedLines +
                                    chosenItemsScript(scenes, labels) + pictureHeadsScript(source, surveys, ribbonsShown, scenes) +
                                    laidScript(source, drawing.dialogs, surveys.empty() ? coursegen::ClassLaid {} : surveys.front().classLaid);
    if (!toScriptBytes(coursegen::frameScript(source) + screenLines, script, error))
        return false;
    // A finish frame without the requirement's result leaves the learner unsure the last step counted.
    if (const std::string result = coursegen::resultProblem(source); !result.empty())
        problems.push_back("frame " + std::to_string(source.frames.size()) + ": " + result);
    // A step whose object the source changes but whose picture does not: the drawing dropped an option.
    for (std::size_t k = 1; k < source.frames.size() && k < screens.size(); ++k)
        if (coursegen::changesSlideObject(source, k) &&
            coursegen::changedPlaces(screens[k - 1], screens[k], CRect(0, kBodyTop, screens[k].width(), coursegen::kStatusBarTop)).empty())
            problems.push_back("frame " + std::to_string(k + 1) + ": the source changes an object on the slide, but the "
                               "picture shows the slide as the frame before does: the drawing leaves out what the step did");

    paintColourButtons(source, surveys, scenes, labels, number, pictures, problems);
    for (std::size_t k = 0; k < source.pictures.size(); ++k) {
        if (const auto dragged = dragPicture(source.pictures[k], surveys, scenes, screens))
            pictures[k].second = jpegOf(*dragged);
        if (const auto under = screenPicture(source.pictures[k], surveys, screens)) {
            pictures[k].second = jpegOf(*under);
        } else if (source.pictures[k].screenAt) {
            error = "picture " + source.pictures[k].name + " stands on the screen at " +
                    std::to_string(source.pictures[k].screenAt->x) + "," + std::to_string(source.pictures[k].screenAt->y) +
                    ", where the class lays no button";
            return false;
        }
    }
    pictures.insert(pictures.end(), heldFaces.begin(), heldFaces.end());
    std::vector<std::string> backgrounds;
    for (const QImage& screen : screens)
        backgrounds.push_back(jpegOf(screen));
    if (!playable) {
        archiveWith(backgrounds, archive);
        return true;
    }
    // The demonstration plays with no hint window, so it is derived on the source's hint boxes; then each
    // box keeps off where it presses, as well as off what the step's hint frames.
    std::string slide, bytes;
    CArchiveWriter played;
    archiveWith(backgrounds, played);
    if (!stage.demonstrate(source, played, slide, error) || !toScriptBytes(slide, bytes, error))
        return false;
    placeHintBoxes(source, surveys, screens, stage.demonstrationPresses(), workAreaContents(source, screens, scenes, Reading::Apart),
                   problems);
    if (!toScriptBytes(coursegen::frameScript(source) + screenLines, script, error))
        return false;
    archiveWith(backgrounds, archive);
    archive.AddFile("slide.scr", bytes);
    record.demonstration = shownInLessons(source, stage, bytes);
    archive.AddFile(CQuestionImageStore::kSharedPicturesList, stage.demonstrationPictureList());
    return true;
}

// A dense run's twins of a question source's pictures: its screenshots and the pictures its class asks for,
// drawn at the run's scale on a play of the class at that scale (the ordinary run has checked them), under
// the names the ordinary archive gives them.
bool twinsFromSource(const std::string& text, const fs::path& file, int number, const Drawing& drawing,
                     coursegen::LiveStage& stage, CArchiveWriter& twins, std::string& error)
{
    const coursegen::LabelTable& labels = drawing.labels;
    coursegen::QuestionSource source;
    if (!readSource(text, file, number, drawing, source, error))
        return false;
    std::string script;
    if (!toScriptBytes(coursegen::frameScript(source), script, error))
        return false;
    std::vector<std::pair<std::string, std::string>> pictures, surveyed;
    for (const coursegen::SourcePicture& picture : source.pictures) {
        pictures.emplace_back(picture.name, questionPicture(picture, number, labels));
        const coursegen::AtDrawingScale ordinary(1);
        surveyed.emplace_back(picture.name, surveyPicture(picture, number, labels));
    }
    // The class plays on blank screens, as in the ordinary run, its pictures' twins beside them.
    const auto blank = [&](const std::vector<std::pair<std::string, std::string>>& shown, CArchiveWriter& out) {
        QImage white = coursegen::canvas(QSize(coursegen::kFrameScreenWidth, coursegen::kFrameScreenHeight));
        white.fill(Qt::white);
        const std::string background = jpegOf(white);
        for (std::size_t i = 0; i < source.frames.size(); ++i)
            out.AddFile(coursegen::backgroundName(int(i + 1)), background);
        for (const auto& [name, bytes] : shown)
            out.AddFile(name, bytes);
    };
    std::vector<coursegen::FrameSurvey> surveys(source.frames.size());
    if (coursegen::LiveStage::playable(number)) {
        CArchiveWriter played, playedTwins;
        played.AddFile("course.ini", script);
        {
            const coursegen::AtDrawingScale ordinary(1);
            blank(surveyed, played);
        }
        blank(pictures, playedTwins);
        if (!stage.survey(source, played, surveys, error, &playedTwins))
            return false;
        const coursegen::ClassLaid laid = classLaid(surveys);
        for (coursegen::FrameSurvey& survey : surveys)
            survey.classLaid = laid;
        coursegen::placeTypedWords(source, surveys);
    }
    std::vector<std::string> checked;   // by the ordinary run
    std::vector<coursegen::RibbonStates> heldStates;
    std::vector<coursegen::StaticRibbon> ribbonsShown;
    std::string namedLines;
    const std::vector<QImage> screens =
        frameScreens(source, surveys, stage, labels, checked, heldStates, ribbonsShown, namedLines, Checks::Skip);
    std::vector<std::pair<std::string, std::string>> heldFaces;
    const std::vector<coursegen::Scene> scenes = scenesOf(source);
    heldItemsScript(source, surveys, ribbonsShown, heldStates, scenes, labels, heldFaces);
    paintColourButtons(source, surveys, scenes, labels, number, pictures, checked);
    for (std::size_t k = 0; k < source.pictures.size(); ++k) {
        if (const auto dragged = dragPicture(source.pictures[k], surveys, scenes, screens))
            pictures[k].second = jpegOf(*dragged);
        if (const auto under = screenPicture(source.pictures[k], surveys, screens))
            pictures[k].second = jpegOf(*under);
    }
    for (std::size_t i = 0; i < screens.size(); ++i)
        twins.AddFile(coursegen::backgroundName(int(i + 1)), jpegOf(screens[i]));
    for (const auto& [name, bytes] : pictures)
        twins.AddFile(name, bytes);
    for (const auto& [name, bytes] : heldFaces)
        twins.AddFile(name, bytes);
    return true;
}

// The twins of a question's pictures (twinsFromSource, or the placeholders of one without a source) in the
// dense run's "dat/2x/tmdb/<n>.dat".
bool buildTwins(const fs::path& folder, int number, const Drawing& drawing, coursegen::LiveStage& stage,
                const fs::path& target, std::string& error)
{
    CArchiveWriter twins;
    if (std::string source; readQuestionFile(folder / "question.txt", source)) {
        if (!twinsFromSource(source, folder / "question.txt", number, drawing, stage, twins, error))
            return false;
    } else {
        std::string script;
        std::vector<ImageLine> images;
        if (!readQuestionFile(folder / "course.ini", script) || !readImageList(folder / "images.txt", images, error)) {
            error = error.empty() ? "no course.ini" : error;
            return false;
        }
        addImages(images, scriptValues(script), twins);
    }
    if (!twins.WriteFile(target.string())) {
        error = "cannot write " + target.string();
        return false;
    }
    return true;
}

bool buildQuestion(const fs::path& folder, int number, const Drawing& drawing, coursegen::LiveStage& stage,
                   const fs::path& target, coursegen::QuestionRecord& record, std::string& listing, std::string& error)
{
    CArchiveWriter archive;
    if (std::string source; readQuestionFile(folder / "question.txt", source)) {
        if (!generateFromSource(source, folder / "question.txt", number, drawing, stage, archive, record, listing, error))
            return false;
    } else {
        std::string script, slide, bytes;
        if (!readQuestionFile(folder / "course.ini", script)) {
            error = "no course.ini";
            return false;
        }
        readQuestionFile(folder / "slide.scr", slide);
        std::vector<ImageLine> images;
        if (!readImageList(folder / "images.txt", images, error))
            return false;
        addImages(images, scriptValues(script), archive);
        if (!toScriptBytes(script, bytes, error))
            return false;
        archive.AddFile("course.ini", bytes);
        if (!slide.empty()) {
            if (!toScriptBytes(slide, bytes, error))
                return false;
            archive.AddFile("slide.scr", bytes);
        }
    }
    if (!archive.WriteFile(target.string())) {
        error = "cannot write " + target.string();
        return false;
    }
    return true;
}

// The question folders a run draws (content/questions/<n>/, those --questions names or every one), in number
// order.
std::vector<fs::path> questionFolders(const coursegen::Options& options)
{
    std::vector<fs::path> folders;
    const fs::path sources = options.content / "questions";
    if (!fs::is_directory(sources))
        return folders;
    for (const fs::directory_entry& entry : fs::directory_iterator(sources)) {
        const std::string number = entry.path().filename().string();
        if (entry.is_directory() && !number.empty() && std::all_of(number.begin(), number.end(), ::isdigit) &&
            options.drawsQuestion(std::stoi(number)))
            folders.push_back(entry.path());
    }
    std::sort(folders.begin(), folders.end());
    return folders;
}

bool buildQuestionArchives(const coursegen::Options& options, std::string& error)
{
    const std::vector<fs::path> folders = questionFolders(options);
    if (folders.empty())
        return true;
    coursegen::LabelTable labels;
    if (!labels.load(options.content / "labels", error))
        return false;
    coursegen::GuiForDrawing gui;
    const coursegen::GalleryFamilies families(labels);
    coursegen::DialogBook dialogs;
    if (!dialogs.load(options.content / "dialogs", error))
        return false;
    const Drawing drawing { labels, families, dialogs };
    coursegen::LiveStage stage(options.out);
    // The twins of an earlier run went as the shared twins were written (SharedArchives.cpp): a share of a
    // parted run leaves the other shares' twins, as an ordinary share leaves the other shares' archives.
    const fs::path archives = options.out / "dat" / (options.dense() ? "2x/tmdb" : "tmdb");
    fs::create_directories(archives);
    const fs::path listings = options.out / "screens";
    if (!options.dense())
        fs::create_directories(listings);
    for (std::size_t position = 0; position < folders.size(); ++position) {
        if (!options.part.drawsQuestionAt(position))
            continue;
        const fs::path& folder = folders[position];
        const std::string number = folder.filename().string();
        const fs::path target = archives / (number + ".dat");
        // The toolkit's font engines keep what the questions before drew with them, and words drawn through one
        // another question warmed came out a shade apart, so a question's pictures depended on which share drew
        // it and after what: the engines no font holds any more go before each question. (An engine a font
        // still holds keeps its glyphs: 3197 drawn after 3187 still differs from 3197 drawn alone by a shade.)
        QFontCache::instance()->clear();
        bool drawn = false;
        if (options.dense()) {
            drawn = buildTwins(folder, std::stoi(number), drawing, stage, target, error);
        } else {
            coursegen::QuestionRecord record;
            std::string listing;
            drawn = buildQuestion(folder, std::stoi(number), drawing, stage, target, record, listing, error) &&
                    coursegen::writeQuestionRecord(coursegen::questionRecordPath(options.out, std::stoi(number)), record, error);
            for (const std::string& problem : record.problems)
                listing += (problem.find(coursegen::kNotePrefix) != std::string::npos ? "" : "problem: ") + problem + '\n';
            if (drawn)
                std::ofstream(listings / (number + ".txt"), std::ios::trunc) << listing;
        }
        if (!drawn) {
            error = "question " + number + ": " + error;
            return false;
        }
    }
    return true;
}

// After every question is drawn (by this process or by the shares of a parted run): the screens' problems of
// the whole course in screen-check.txt, the judged gallery cells in judged-cells.txt, and the demonstrations
// the lessons show noted for the lesson plans.
bool checkQuestionScreens(const coursegen::Options& options, std::string& error)
{
    if (options.dense())
        return true;
    std::ofstream report(options.out / "screen-check.txt", std::ios::trunc);
    std::ofstream judgedCells(options.out / "judged-cells.txt", std::ios::trunc);
    judgedCells << coursegen::judgedCellsHeader() << '\n';
    int withProblems = 0;
    std::string firstProblem;
    for (const fs::path& folder : questionFolders(options)) {
        const std::string number = folder.filename().string();
        coursegen::QuestionRecord record;
        if (!coursegen::readQuestionRecord(coursegen::questionRecordPath(options.out, std::stoi(number)), record, error)) {
            error = "question " + number + ": " + error;
            return false;
        }
        judgedCells << record.judgedCells;
        bool refused = false;
        for (const std::string& problem : record.problems) {
            const bool note = problem.find(coursegen::kNotePrefix) != std::string::npos;
            report << number << ' ' << problem << '\n';
            if (!note && firstProblem.empty())
                firstProblem = number + ' ' + problem;
            refused = refused || !note;
        }
        withProblems += refused ? 1 : 0;
        if (record.demonstration)
            coursegen::noteDemonstration(std::move(*record.demonstration));
    }
    // A screen that hides what its step judges, or shows cut or tiny words, fails the course: a learner could
    // not find the step by reading it; so does a dialog that loses a control or a text from one frame to the
    // next, or redraws any of its pixels, with no step doing it.
    if (withProblems > 0) {
        error = "the screens of " + std::to_string(withProblems) + " questions have problems (" +
                (options.out / "screen-check.txt").string() + "), the first: " + firstProblem;
        return false;
    }
    return true;
}

// After the shared archives: a question's demonstration is derived from its class played on the course's
// own pictures. A dense run draws the twins of the questions' pictures, each played on the shared pictures'
// twins.
COURSEGEN_PICTURE_STEP(coursegen::kQuestionArchivesOrder, "question archives", buildQuestionArchives);
COURSEGEN_STEP(coursegen::kQuestionScreensCheckOrder, "question screens check", checkQuestionScreens);

}  // namespace
