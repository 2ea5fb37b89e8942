// The program on a dense screen (Qt's scale factor 2, as this binary runs): the course's pictures drawn for it
// show, so that the simulated program's words are drawn at the screen's resolution, not stretched; every size
// the program takes from a picture stays logical; a question without them shows its ordinary pictures.
#include "ExtractFiles.h"
#include "Frame.h"
#include "Gbk.h"
#include "PictureScale.h"
#include "PopupsPizhuToZiti.h"
#include "QuestionImageStore.h"
#include "SharedImageStore.h"
#include "TbXPSMenu.h"
#include "questions/QuestionFixture.h"
#include "support/QtInput.h"

#include <QGuiApplication>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace {

// The questions the test build draws for dense screens (PELORIN_DENSE_TEST_QUESTIONS) include this one; its
// last frame shows the program window with its ribbon.
constexpr int kWithTwins = 3001;
constexpr int kRibbonFrame = 2;
// And not this one.
constexpr int kWithoutTwins = 3002;

// The ribbon's tab row and band, with their words, on that frame.
const QRect kRibbonWords(0, 30, 1024, 128);

double grey(QRgb pixel)
{
    return qGray(pixel);
}

// How much finer than a logical pixel the picture's edges are: the mean, over the logical pixels of `area`,
// of the contrast between the device pixels that make each one. A picture stretched from fewer pixels holds
// none (nearest) or little (smoothed) within its logical pixels; one drawn at the screen's density holds its
// letters' edges there.
double edgeContrastWithinLogicalPixels(const QImage& picture, const QRect& area)
{
    const int ratio = int(std::lround(picture.devicePixelRatio()));
    double sum = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            double lowest = 255, highest = 0;
            for (int dy = 0; dy < ratio; ++dy)
                for (int dx = 0; dx < ratio; ++dx) {
                    const double g = grey(picture.pixel(x * ratio + dx, y * ratio + dy));
                    lowest = std::min(lowest, g);
                    highest = std::max(highest, g);
                }
            sum += highest - lowest;
        }
    return sum / (double(area.width()) * area.height());
}

// The picture at twice its pixels, as a screen of scale 2 shows a picture drawn for an ordinary one.
QImage stretched(const QImage& ordinary, Qt::TransformationMode mode)
{
    QImage twice = ordinary.scaled(ordinary.size() * 2, Qt::IgnoreAspectRatio, mode);
    twice.setDevicePixelRatio(2);
    return twice;
}

class DenseScreen : public QuestionTest {
protected:
    void SetUp() override
    {
        QuestionTest::SetUp();
        ASSERT_GT(qGuiApp->devicePixelRatio(), 1.0) << "runs with QT_SCALE_FACTOR=2";
    }

    // The stage as the screen shows it now, at the screen's pixels.
    QImage grabFrame()
    {
        m_host.pump();
        return m_host.host().grabScreen(CRect(onScreen(CPoint(0, 0)), CSize(1024, 600)));
    }

    std::string trace() const
    {
        std::ifstream in(Globals::LogPath(), std::ios::binary);
        return gbk::toUtf8(std::string(std::istreambuf_iterator<char>(in), {}));
    }
};

TEST_F(DenseScreen, TheRibbonsWordsShowSharperThanTheOrdinaryDrawingStretched)
{
    CFrameMgr& question = startBuilt(kWithTwins, kRibbonFrame);
    const QImage shown = grabFrame();
    ASSERT_EQ(shown.devicePixelRatio(), 2.0);
    ASSERT_EQ(platform::logicalSize(shown), QSize(1024, 600));
    // The ordinary picture of the same frame, as the archive holds it beside its twin (decoded in place where it
    // has none).
    const CDBImage& record = *question.m_mapImages.at("bk_" + std::to_string(kRibbonFrame) + ".jpg");
    const QImage ordinary = record.m_hBitmap.isNull() ? CDBImage::Decode(record.m_hData) : record.m_hBitmap;
    ASSERT_EQ(ordinary.size(), QSize(1024, 600));

    const double dense = edgeContrastWithinLogicalPixels(shown, kRibbonWords);
    const double smoothed = edgeContrastWithinLogicalPixels(stretched(ordinary, Qt::SmoothTransformation), kRibbonWords);
    const double blocky = edgeContrastWithinLogicalPixels(stretched(ordinary, Qt::FastTransformation), kRibbonWords);
    // (About 12 against 5.5 and 0 on the sample course.)
    EXPECT_GT(dense, 1.5 * smoothed) << "dense " << dense << ", the ordinary drawing stretched smoothly " << smoothed;
    EXPECT_GT(dense, 1.5 * blocky) << "dense " << dense << ", the ordinary drawing stretched " << blocky;

    // What shows is the ribbon as the ordinary drawing lays it out, only finer: brought down to the ordinary
    // pixels, the two agree but for the edges of lines and letters.
    const QImage brought = shown.scaled(QSize(1024, 600), Qt::IgnoreAspectRatio, Qt::SmoothTransformation).convertToFormat(QImage::Format_RGB32);
    double apart = 0;
    for (int y = kRibbonWords.top(); y <= kRibbonWords.bottom(); ++y)
        for (int x = kRibbonWords.left(); x <= kRibbonWords.right(); ++x)
            apart += std::abs(grey(brought.pixel(x, y)) - grey(ordinary.pixel(x, y)));
    EXPECT_LT(apart / (double(kRibbonWords.width()) * kRibbonWords.height()), 8.0) << "about 4.8 on the sample course";
}

TEST_F(DenseScreen, SizesStayLogicalAndAQuestionWithoutTwinsShowsItsOrdinaryPictures)
{
    CFrameMgr& dense = startBuilt(kWithTwins);
    auto* frame = dynamic_cast<CFrame*>(g_pCurFrame);
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->m_hBkBitmap.devicePixelRatio(), 2.0);
    EXPECT_EQ(frame->m_sizeBk, CSize(1024, 600));
    CRect window;
    frame->GetWindowRect(&window);
    EXPECT_EQ(window.Size(), CSize(1024, 600));
    EXPECT_EQ(dense.ImageSize("bk_1.jpg"), QSize(1024, 600));
    const QImage ribbon = courseStore().GetSharedImage("menu_ppt07main\\bk_01.jpg");
    EXPECT_EQ(ribbon.devicePixelRatio(), 2.0) << "the shared pictures' twins";
    EXPECT_EQ(platform::logicalSize(ribbon), CDBImage::PictureSize(courseStore().m_mapRawImages.at("menu_ppt07main\\bk_01.jpg")->m_hData));
    EXPECT_EQ(trace().find("图片"), std::string::npos) << trace();

    startBuilt(kWithoutTwins);
    frame = dynamic_cast<CFrame*>(g_pCurFrame);
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->m_hBkBitmap.devicePixelRatio(), 1.0);
    EXPECT_EQ(frame->m_sizeBk, CSize(1024, 600));
    EXPECT_NE(trace().find("2x/tmdb/" + std::to_string(kWithoutTwins) + ".dat 不存在，显示 1x 图片"), std::string::npos) << trace();
}

// Mean difference of grey between two pictures of the same pixels.
double apartInGrey(const QImage& a, const QImage& b)
{
    double apart = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            apart += std::abs(grey(a.pixel(x, y)) - grey(b.pixel(x, y)));
    return apart / (double(a.width()) * a.height());
}

// What the question lays over its frame shows twins too: a button's face and a panel's background from the
// shared pictures, drawn by the button and the panel, each on the screen as its twin is, not as its ordinary
// picture stretched.
TEST_F(DenseScreen, ThePicturesLaidOverTheFrameShowTheirTwins)
{
    startBuilt(kWithTwins);
    CTbXPSMenu* start = g_pfnGetTbXPSMenu ? g_pfnGetTbXPSMenu() : nullptr;
    ASSERT_NE(start, nullptr);
    CTbXPSMenu::OnStartButtonClick(start->m_pStartButton);
    m_host.pump();
    ASSERT_TRUE(start->m_pStartPanel->IsWindowVisible());
    struct Laid {
        CWnd* window;
        std::string picture;
        int rows;   // of the window from its top, in logical pixels, that show the picture alone; 0: all
    };
    // The panel's items stand on its background below its heading.
    constexpr int kPanelHeading = 60;
    const Laid laid[] = {
        {start->m_pStartButton, start->m_pStartButton->PictureStem() + "_out.jpg", 0},
        {start->m_pStartItems[0], start->m_pStartItems[0]->PictureStem() + "_out.jpg", 0},
        {start->m_pStartPanel, "menu_smenu\\bk_smenu.jpg", kPanelHeading},
    };
    for (const Laid& one : laid) {
        CRect rect;
        one.window->GetWindowRect(&rect);
        if (one.rows)
            rect.bottom = rect.top + one.rows;
        const QRect pixels(0, 0, rect.Width() * 2, rect.Height() * 2);
        const QImage shown = m_host.host().grabScreen(rect).convertToFormat(QImage::Format_RGB32);
        ASSERT_EQ(shown.size(), pixels.size()) << one.picture;
        const std::string key = CDBImage::LowerName(one.picture);
        ASSERT_TRUE(courseStore().m_mapDenseImages.contains(key)) << one.picture;
        const QImage twin = CDBImage::Decode(courseStore().m_mapDenseImages.at(key)->m_hData).copy(pixels).convertToFormat(QImage::Format_RGB32);
        const QImage ordinary = CDBImage::Decode(courseStore().m_mapRawImages.at(key)->m_hData);
        const QImage ordinaryStretched = stretched(ordinary, Qt::SmoothTransformation).copy(pixels).convertToFormat(QImage::Format_RGB32);
        const double fromTwin = apartInGrey(shown, twin);
        const double fromStretched = apartInGrey(shown, ordinaryStretched);
        EXPECT_LT(fromTwin, 0.5 * fromStretched) << one.picture << ": from its twin " << fromTwin << ", from the ordinary picture stretched "
                                                 << fromStretched;
    }
}

// A sub-menu with no room on the right of its menu before the stage's edge opens leftwards, over its menu's left
// edge, whole on the stage, as the system turns one at the screen's edge; with room it opens on the right. The
// chart's menu, opened by a right click at either side of its trigger, and its sub-menu of the data (编辑数据,
// 设置数据系列格式), pointed at through the window system's entry.
TEST_F(DenseScreen, ASubMenuOpensWholeOnTheStageTurningLeftAtItsEdge)
{
    startBuilt(3245, 2);
    CPopPPTTubiao* menu = g_pfnGetPopPPTTubiao ? g_pfnGetPopPPTTubiao() : nullptr;
    ASSERT_NE(menu, nullptr);
    const auto inFrame = [](CWnd* window) {
        CRect rect;
        window->GetWindowRect(&rect);
        CPoint corner = rect.TopLeft();
        g_pCurFrame->ScreenToClient(&corner);
        return CRect(corner, rect.Size());
    };
    const int edge = g_pCurFrame->VisibleClientRight();
    for (const bool nearTheEdge : {false, true}) {
        SCOPED_TRACE(nearTheEdge ? "opened at the trigger's right" : "opened at its left");
        menu->m_pPanel->ShowWindow(SW_HIDE);
        m_ui.rclick(onScreen({nearTheEdge ? 765 : 690, 300}));
        m_ui.advance(600);
        ASSERT_TRUE(menu->m_pPanel->IsWindowVisible());
        testsupport::qtinput::moveTo(onScreen(inFrame(menu->m_pItems[5]).CenterPoint()));
        m_ui.advance(600);
        ASSERT_TRUE(menu->m_pSubmenu06->IsWindowVisible());
        const CRect main = inFrame(menu->m_pPanel), submenu = inFrame(menu->m_pSubmenu06);
        EXPECT_GE(submenu.left, 0);
        EXPECT_LE(submenu.right, edge) << "the sub-menu cut at the stage's edge";
        if (nearTheEdge) {
            EXPECT_EQ(submenu.right, main.left + 3) << "over the menu's left edge";
        } else {
            EXPECT_EQ(submenu.left, main.right - 3) << "over the menu's right edge";
        }
    }
}

// The twins the course build drew, each read as the program reads it: dense, at its ordinary picture's
// logical size (the program lets go of any other), and laid out as it: brought down to the ordinary pixels, a
// frame's twin differs from it only at the edges of lines, letters and icons, never by a thing misplaced.
TEST_F(DenseScreen, EveryTwinTheCourseBuildDrewShowsAsItsOrdinaryPicture)
{
    const std::filesystem::path built(PELORIN_BUILD_DIR);
    struct Pair {
        std::string name;
        QByteArray ordinary, dense;
    };
    std::vector<Pair> pairs;
    for (const auto& entry : std::filesystem::directory_iterator(built / "dat/2x/common")) {
        // The dialogs' art is named at each scale by the ground beneath each thing, which a shaded ground gives
        // apart: its pictures pair by what they show, as the course build pairs them (TwinCheck.h).
        if (entry.path().filename() == "dialogart.dat")
            continue;
        CSharedImageStore ordinary, dense;
        for (auto [store, path] : {std::pair {&ordinary, built / "dat/common" / entry.path().filename()}, std::pair {&dense, entry.path()}}) {
            CExtractFiles extractor(path.string());
            extractor.m_bShared = 1;
            extractor.m_pSharedImages = store;
            std::vector<FileInfo> list;
            ASSERT_TRUE(extractor.ReadFileList(list) && extractor.ExtractAll(list, "notused")) << path;
        }
        EXPECT_EQ(dense.m_mapRawImages.size(), ordinary.m_mapRawImages.size()) << entry.path();
        for (const auto& [key, record] : dense.m_mapRawImages)
            if (ordinary.m_mapRawImages.contains(key))
                pairs.push_back({key, ordinary.m_mapRawImages.at(key)->m_hData, record->m_hData});
    }
    ASSERT_GT(pairs.size(), 1000u) << "the shared pictures' twins";
    const std::string number = std::to_string(kWithTwins);
    CQuestionImageStore ordinary, dense;
    for (auto [store, path] : {std::pair {&ordinary, built / "dat/tmdb" / (number + ".dat")}, std::pair {&dense, built / "dat/2x/tmdb" / (number + ".dat")}}) {
        CExtractFiles extractor(path.string());
        extractor.m_pQuestionImages = store;
        std::vector<FileInfo> list;
        ASSERT_TRUE(extractor.ReadFileList(list) && extractor.ExtractAll(list, "notused")) << path;
    }
    EXPECT_EQ(dense.m_mapImages.size(), ordinary.m_mapImages.size());
    for (const auto& [name, record] : dense.m_mapImages)
        if (ordinary.m_mapImages.contains(name))
            pairs.push_back({number + "\\" + name, ordinary.m_mapImages.at(name)->m_hData, record->m_hData});

    for (const Pair& pair : pairs) {
        ASSERT_EQ(CDBImage::PictureScale(pair.dense), platform::kDenseScale) << pair.name;
        ASSERT_EQ(CDBImage::PictureSize(pair.dense), CDBImage::PictureSize(pair.ordinary)) << pair.name;
    }
    for (const Pair& pair : pairs) {
        if (pair.name.find("\\bk_") == std::string::npos || pair.name.rfind(number, 0) != 0)
            continue;
        const QImage ordinaryPicture = CDBImage::Decode(pair.ordinary).convertToFormat(QImage::Format_RGB32);
        const QImage brought = CDBImage::Decode(pair.dense).scaled(ordinaryPicture.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                                   .convertToFormat(QImage::Format_RGB32);
        // In blocks of 8 x 8, where a thing drawn elsewhere shows and the edges' differences average out.
        const QSize blocks = ordinaryPicture.size() / 8;
        const QImage a = ordinaryPicture.scaled(blocks, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        const QImage b = brought.scaled(blocks, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        double worst = 0;
        for (int y = 0; y < blocks.height(); ++y)
            for (int x = 0; x < blocks.width(); ++x)
                worst = std::max(worst, std::abs(grey(a.pixel(x, y)) - grey(b.pixel(x, y))));
        EXPECT_LT(worst, 80) << pair.name;
    }
}

}  // namespace
