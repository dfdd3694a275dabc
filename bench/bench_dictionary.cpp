// Keyword search as the dictionary window runs it: from opening the file to the filled
// list model.
#include "dictionary/keyword_model.h"
#include "dictionary/keyword_search.h"
#include "dictionary/location.h"
#include "dictionary/store.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

void search(const QString& path, const QString& text)
{
    KeywordModel model;
    model.setKeys(substringMatches(dictionaryKeyList(path).value_or(KeyList{}), SearchText(text)));
    benchmark::DoNotOptimize(model.rowCount());
}

// Touches the file so that the next search must read it again, as after an update.
void touch(const QString& path)
{
    QFile file(path);
    file.open(QIODevice::ReadWrite);
    file.setFileTime(QDateTime::currentDateTime().addSecs(qint64(std::rand() % 100000)),
                     QFileDevice::FileModificationTime);
}

// A dictionary of a million made-up terms, made once per run.
const QString& millionKeyDictionary()
{
    static QTemporaryDir dir;
    static const QString path = [] {
        const QString file = dir.filePath("numerology.dll");
        auto dictionary = DictionaryConnection::create(file);
        dictionary->exec("BEGIN");
        const char* words[] = {"Life",   "Path",     "Soul",  "Urge",    "Karmic", "Debt",
                               "Master", "Pinnacle", "Cycle", "Essence", "Bridge", "Plane"};
        for (int i = 0; i < 1000000; ++i) {
            const QString key =
                QStringLiteral("%1 %2 %3").arg(words[i % 12], words[(i / 12) % 12]).arg(i);
            dictionary->appendRow({QStringLiteral("numerology"), key,
                                   QStringLiteral("qrc:/dictionary/pages/t%1.html").arg(i)});
        }
        dictionary->exec("COMMIT");
        return file;
    }();
    return path;
}

void BM_SubstringSearchShippedDictionary(benchmark::State& state)
{
    const QString path = dictionaryPath();
    for (auto _ : state)
        search(path, QStringLiteral("number"));
    state.SetLabel(QString::number(dictionaryKeys(path).size()).toStdString() + " keys");
}

void BM_SubstringSearchMillionKeys(benchmark::State& state)
{
    const QString& path = millionKeyDictionary();
    search(path, QStringLiteral("soul")); // the window's load reads the file first
    for (auto _ : state)
        search(path, QStringLiteral("soul"));
}

// The first search after the file changed: it is read and decrypted whole.
void BM_SubstringSearchMillionKeysChangedFile(benchmark::State& state)
{
    const QString& path = millionKeyDictionary();
    for (auto _ : state) {
        state.PauseTiming();
        touch(path);
        state.ResumeTiming();
        search(path, QStringLiteral("soul"));
    }
}

} // namespace

BENCHMARK(BM_SubstringSearchShippedDictionary)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_SubstringSearchMillionKeys)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_SubstringSearchMillionKeysChangedFile)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(3)
    ->Iterations(2)
    ->ReportAggregatesOnly(true);

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
