#pragma once
// A question that has a question source, played on a test host: the source parsed and its dialogs drawn
// from their definitions, the built archive and the catalogue record installed; what it records is read back as (frame, method) pairs in their order.
#include "QuestionFixture.h"
#include "CourseLabels.h"
#include "DemoPlayer.h"

#include "Database.h"
#include "QuestionSource.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <utility>
#include <vector>

namespace sourced {

using Pairs = std::vector<std::pair<int, int>>;  // (frame, method)

inline std::filesystem::path sourceOf(int number)
{
    return std::filesystem::path(PELORIN_SOURCE_DIR) / "content" / "questions" / std::to_string(number) / "question.txt";
}

inline std::vector<int> questionsWithSources()
{
    std::vector<int> numbers;
    for (int n = 3001; n <= 3461; ++n)
        if (CQuestionFactory::Find(n) && std::filesystem::exists(sourceOf(n)))
            numbers.push_back(n);
    return numbers;
}

class SourcedQuestion : public QuestionTest {
protected:
    // The source of `number` parsed, its built archive and its catalogue record installed.
    void load(int number)
    {
        m_number = number;
        std::ifstream in(sourceOf(number), std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        std::string error;
        ASSERT_TRUE(coursegen::parseQuestionSource(text.str(), number, m_source, error)) << error;
        ASSERT_TRUE(coursegen::applyDialogs(m_source, courseDialogs(), error)) << error;
        ASSERT_TRUE(installBuiltArchive(number));
        addRecord(number);
    }

    Pairs recorded() const
    {
        Pairs pairs;
        auto connection = db::Connection::open(m_folder + "/oprecord.mdb");
        db::Recordset rows;
        if (!connection || !rows.open(*connection, "select f_fmindex, f_method from tb_op_tm_detail order by rowid"))
            return {{-1, -1}};
        for (; !rows.isEOF(); rows.moveNext())
            pairs.emplace_back(int(rows.getInt("f_fmindex")), int(rows.getInt("f_method")));
        return pairs;
    }

    void forgetRecords() const
    {
        if (auto connection = db::Connection::open(m_folder + "/oprecord.mdb"))
            connection->execute("delete from tb_op_tm_detail");
    }

    int m_number { 0 };
    coursegen::QuestionSource m_source;
};

inline std::string questionName(const ::testing::TestParamInfo<int>& info)
{
    return "Q" + std::to_string(info.param);
}

}  // namespace sourced
