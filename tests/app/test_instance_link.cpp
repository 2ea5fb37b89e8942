#include "InstanceLink.h"
#include "support/Patience.h"
#include "support/TestHost.h"

#include <QCoreApplication>
#include <future>
#include <gtest/gtest.h>

namespace {

// The server answers on this thread's event loop while the asking copy blocks on a worker, as two
// processes would. The worker's own time-outs end its wait; none of the cases reaches one.
bool askWhileServing(qint64 id, const std::string& title)
{
    auto answer = std::async(std::launch::async,
                             [&] { return bringRunningCopyForward(id, title, testsupport::kPatienceMs); });
    while (answer.wait_for(std::chrono::milliseconds(1)) != std::future_status::ready)
        QCoreApplication::processEvents();
    return answer.get();
}

void app()
{
    testsupport::ensureApplication();
}

}  // namespace

TEST(InstanceLink, ComesForwardOnlyForACopyWhoseCaptionHasTheTitle)
{
    app();
    struct Case {
        const char* name;
        std::string caption;
        bool stops;
    } cases[] = {
        {"the running copy", "Pelorin - PowerPoint 2007", true},
        {"another program behind a reused id", "Some editor", false},
    };
    qint64 id = 900000;
    for (const Case& c : cases) {
        int forwards = 0;
        InstanceServer server([&] { return c.caption; }, [&] { ++forwards; });
        ASSERT_TRUE(server.listen(++id)) << c.name;
        EXPECT_EQ(askWhileServing(id, "Pelorin"), c.stops) << c.name;
        EXPECT_EQ(forwards, c.stops ? 1 : 0) << c.name;
    }
}

TEST(InstanceLink, StaleOrInvalidIdsNeverStopAStart)
{
    app();
    EXPECT_FALSE(askWhileServing(912345, "Pelorin")) << "nobody listens";
    EXPECT_FALSE(bringRunningCopyForward(0, "Pelorin"));
    EXPECT_FALSE(bringRunningCopyForward(-5, "Pelorin"));
}
