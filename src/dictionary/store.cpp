#include "dictionary/store.h"

#include "common/deployment.h"
#include "dictionary/statement.h"
#include "platform/vector_registers.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <filesystem>
#include <openssl/evp.h>
#include <sqlcipher/sqlite3.h>

using dictionary::columnText;
using dictionary::Statement;

namespace {

// The file's key derivation, as the database engine does it for a password.
constexpr int kdfIterations = 64000;
constexpr int keyBytes = 32;
constexpr int saltBytes = 16;
int busyWaitMilliseconds = 10000;
std::function<void()>& waitBegan()
{
    static std::function<void()> began;
    return began;
}

// Waits in growing steps, as the engine's own timeout does, and says once that it waits.
int waitWhileBusy(void*, int count)
{
    if (count == 0 && waitBegan())
        waitBegan()();
    const int step = count < 5 ? 1 << count : 25;
    const int waited = count < 5 ? (1 << count) - 1 : 31 + (count - 5) * 25;
    if (waited >= busyWaitMilliseconds)
        return 0;
    sqlite3_sleep(step);
    return 1;
}

bool isBusy(int code)
{
    return (code & 0xff) == SQLITE_BUSY || (code & 0xff) == SQLITE_LOCKED;
}

// Deriving the key from the password is deliberately slow; it is done once per file
// (per salt) and the raw key is kept for the next operation.
QByteArray rawKeyFor(const QString& path, const QString& password)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray salt = file.read(saltBytes);
    if (salt.size() != saltBytes)
        return {};
    static QHash<QByteArray, QByteArray> derived;
    const QByteArray secret = password.toUtf8();
    const QByteArray cacheKey = salt + secret;
    auto it = derived.constFind(cacheKey);
    if (it != derived.cend())
        return *it;
    QByteArray key(keyBytes, '\0');
    platform::clearVectorUpperHalves();
    PKCS5_PBKDF2_HMAC_SHA1(secret.constData(), int(secret.size()),
                           reinterpret_cast<const unsigned char*>(salt.constData()), saltBytes,
                           kdfIterations, keyBytes, reinterpret_cast<unsigned char*>(key.data()));
    derived.insert(cacheKey, key);
    return key;
}

// The file's cipher settings, stated rather than left to the library's defaults, so a
// newer engine (whose defaults differ) reads and writes the file the same way, and the
// database shell opens it with the password alone. An engine that lacks a setting's
// name passes over it.
constexpr const char* cipherSettings = "PRAGMA cipher_compatibility = 3;"
                                       "PRAGMA cipher_page_size = 1024;"
                                       "PRAGMA kdf_iter = 64000;"
                                       "PRAGMA cipher_use_hmac = ON;"
                                       "PRAGMA cipher_hmac_algorithm = HMAC_SHA1;"
                                       "PRAGMA cipher_kdf_algorithm = PBKDF2_HMAC_SHA1;";

bool keyed(sqlite3* db, const QByteArray& key)
{
    return sqlite3_key(db, key.constData(), int(key.size())) == SQLITE_OK &&
           sqlite3_exec(db, cipherSettings, nullptr, nullptr, nullptr) == SQLITE_OK;
}

bool applyKey(sqlite3* db, const QByteArray& key)
{
    return !key.isEmpty() && keyed(db, "x'" + key.toHex() + "'");
}

void tell(QString* problem, const QString& text)
{
    if (problem)
        *problem = text;
}

} // namespace

QString damagedDictionaryMessage(const QString& path, const QString& reason)
{
    return QStringLiteral("%1 is damaged: %2").arg(QDir::toNativeSeparators(path), reason);
}

DictionaryConnection::~DictionaryConnection()
{
    sqlite3_close_v2(db);
}

std::unique_ptr<DictionaryConnection>
DictionaryConnection::OpenConnection(const QString& path, bool writable, QString* problem)
{
    // A pipe or a device would block or never end the read of the salt.
    if (!QFileInfo(path).isFile()) {
        tell(problem, wrongDictionaryFileMessage);
        return nullptr;
    }
    const QByteArray key = rawKeyFor(path, deployment::dictionaryPassword());
    sqlite3* db = nullptr;
    // A reader opens the file to write only when an update cut short has left a journal
    // that the first read must roll back, which a read-only reader cannot; otherwise the
    // file is never opened to write without need (the shipped copy above all).
    const bool canWrite = writable || (QFileInfo::exists(path + QStringLiteral("-journal")) &&
                                       QFileInfo(path).isWritable());
    const int flags = canWrite ? SQLITE_OPEN_READWRITE : SQLITE_OPEN_READONLY;
    if (key.isEmpty() ||
        sqlite3_open_v2(QFile::encodeName(path).constData(), &db, flags, nullptr) != SQLITE_OK ||
        !applyKey(db, key)) {
        sqlite3_close_v2(db);
        tell(problem, wrongDictionaryFileMessage);
        return nullptr;
    }
    // Another program's read or write holds the file only briefly: wait for it rather than
    // take the file for unreadable or fail the update.
    sqlite3_busy_handler(db, waitWhileBusy, nullptr);
    std::unique_ptr<DictionaryConnection> connection(new DictionaryConnection(db));
    // A wrong key or a file of another kind shows here, at the first read.
    if (!Statement(db, "SELECT count(*) FROM sqlite_master").step()) {
        tell(problem, connection->wasBusy() ? dictionaryBusyMessage : wrongDictionaryFileMessage);
        return nullptr;
    }
    if (!Statement(db, "SELECT Names, Key, link FROM numerology LIMIT 0").ok()) {
        tell(problem, QStringLiteral("%1 has no table numerology with the columns Names, Key "
                                     "and link.")
                          .arg(QDir::toNativeSeparators(path)));
        return nullptr;
    }
    return connection;
}

std::unique_ptr<DictionaryConnection> DictionaryConnection::create(const QString& path)
{
    sqlite3* db = nullptr;
    const QByteArray password = deployment::dictionaryPassword().toUtf8();
    if (sqlite3_open_v2(QFile::encodeName(path).constData(), &db,
                        SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK ||
        !keyed(db, password)) {
        sqlite3_close_v2(db);
        return nullptr;
    }
    std::unique_ptr<DictionaryConnection> connection(new DictionaryConnection(db));
    if (!connection->exec("CREATE TABLE numerology (Names TEXT, Key TEXT, link TEXT)"))
        return nullptr;
    return connection;
}

bool DictionaryConnection::exec(const char* sql)
{
    platform::clearVectorUpperHalves();
    return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

bool DictionaryConnection::scanRows(const std::function<bool(const DictionaryRow&)>& handler)
{
    Statement rows(db, "SELECT Names, Key, link FROM numerology ORDER BY rowid");
    while (rows.step()) {
        if (!handler(
                {columnText(rows.get(), 0), columnText(rows.get(), 1), columnText(rows.get(), 2)}))
            return true;
    }
    return rows.done();
}

std::optional<KeyList> DictionaryConnection::keys()
{
    KeyList keys;
    Statement rows(db, "SELECT Key FROM numerology ORDER BY rowid");
    while (rows.step())
        if (sqlite3_column_type(rows.get(), 0) != SQLITE_NULL)
            keys.appendUtf8(
                {sqlite3_column_text(rows.get(), 0), sqlite3_column_bytes(rows.get(), 0)});
    if (!rows.done())
        return std::nullopt;
    return keys;
}

bool DictionaryConnection::isIntact()
{
    Statement check(db, "PRAGMA quick_check");
    return check.step() && columnText(check.get(), 0) == u"ok";
}

QString DictionaryConnection::lastError() const
{
    return QString::fromUtf8(sqlite3_errmsg(db));
}

bool DictionaryConnection::wasBusy() const
{
    return isBusy(sqlite3_extended_errcode(db));
}

QString DictionaryConnection::readProblem(const QString& path) const
{
    return wasBusy() ? dictionaryBusyMessage : damagedDictionaryMessage(path, lastError());
}

void setDictionaryBusyWait(int milliseconds)
{
    busyWaitMilliseconds = milliseconds;
}

void onDictionaryWait(std::function<void()> began)
{
    waitBegan() = std::move(began);
}

bool DictionaryConnection::appendRow(const DictionaryRow& row)
{
    Statement insert(db, "INSERT INTO numerology (Names, Key, link) VALUES (?, ?, ?)");
    if (!insert.ok())
        return false;
    const QByteArray fields[] = {row.names.toUtf8(), row.key.toUtf8(), row.link.toUtf8()};
    for (int i = 0; i < 3; ++i)
        sqlite3_bind_text(insert.get(), i + 1, fields[i].constData(), int(fields[i].size()),
                          SQLITE_TRANSIENT);
    return sqlite3_step(insert.get()) == SQLITE_DONE;
}

namespace {

// What tells one state of a file from the next: any write or replacement changes it.
struct FileStamp {
    std::uintmax_t size = 0;
    std::filesystem::file_time_type modified;
    QDateTime changed;
    QDateTime born;

    bool operator==(const FileStamp&) const = default;
};

std::optional<FileStamp> stampOf(const QString& path)
{
    std::error_code error;
    const std::filesystem::path file = QFile::encodeName(path).toStdString();
    const auto size = std::filesystem::file_size(file, error);
    if (error)
        return std::nullopt;
    const auto modified = std::filesystem::last_write_time(file, error);
    if (error)
        return std::nullopt;
    const QFileInfo info(path);
    return FileStamp{size, modified, info.metadataChangeTime(), info.birthTime()};
}

struct KeptKeys {
    QString password;
    FileStamp stamp;
    std::shared_ptr<const KeyList> list;
};

} // namespace

std::optional<KeyList> dictionaryKeyList(const QString& path, QString* problem)
{
    static QHash<QString, KeptKeys> kept;
    const auto stamp = stampOf(path);
    const QString password = deployment::dictionaryPassword();
    const auto last = kept.constFind(path);
    if (stamp && last != kept.cend() && last->stamp == *stamp && last->password == password)
        return *last->list;
    kept.remove(path);
    if (!stamp) {
        tell(problem, wrongDictionaryFileMessage);
        return std::nullopt;
    }
    const auto connection = DictionaryConnection::OpenConnection(path, false, problem);
    if (!connection)
        return std::nullopt;
    auto keys = connection->keys();
    if (!keys) {
        tell(problem, connection->readProblem(path));
        return std::nullopt;
    }
    auto list = std::make_shared<const KeyList>(std::move(*keys));
    // Stamped as it was before the read, so a write during the read is seen next time.
    kept.insert(path, {password, *stamp, list});
    return *list;
}

QStringList dictionaryKeys(const QString& path)
{
    const auto list = dictionaryKeyList(path);
    return list ? list->toList() : QStringList{};
}

namespace {

// The engine's LIKE folds ASCII letters only: for an ASCII search text it picks the rows
// worth a look, and each is still checked as the window's search checks it. A % in the
// text becomes _ (any one character, itself included), which keeps the pattern a plain
// one: an ESCAPE clause would slow every row's comparison.
QString likePattern(SearchKind kind, const QString& searchText)
{
    QString pattern = searchText;
    pattern.replace(QLatin1Char('%'), QLatin1Char('_'));
    return (kind == SearchKind::Substring ? QStringLiteral("%") : QString()) + pattern +
           QLatin1Char('%');
}

} // namespace

bool streamMatchingKeys(const QString& path, SearchKind kind, const QString& searchText,
                        const std::function<void(const QString&)>& found, QString* problem)
{
    const auto connection = DictionaryConnection::OpenConnection(path, false, problem);
    if (!connection)
        return false;
    const bool narrowed = isAscii(searchText);
    Statement rows(connection->handle(),
                   narrowed ? "SELECT Key FROM numerology WHERE Key LIKE ? ORDER BY rowid"
                            : "SELECT Key FROM numerology WHERE Key IS NOT NULL ORDER BY rowid");
    if (narrowed)
        rows.bind(1, likePattern(kind, searchText));
    while (rows.step()) {
        const QString key = columnText(rows.get(), 0);
        if (keyMatches(kind, lowerKey(key), searchText))
            found(key);
    }
    if (!rows.done()) {
        tell(problem, connection->readProblem(path));
        return false;
    }
    return true;
}

std::optional<QString> dictionaryLink(const QString& path, const QString& key)
{
    const auto connection = DictionaryConnection::OpenConnection(path);
    std::optional<QString> link;
    if (connection)
        connection->scanRows([&](const DictionaryRow& row) {
            if (row.key != key)
                return true;
            link = row.link;
            return false;
        });
    return link;
}
