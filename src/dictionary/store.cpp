#include "dictionary/store.h"

#include "shell/deployment.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QHash>
#include <openssl/evp.h>
#include <sqlcipher/sqlite3.h>
#include <sys/stat.h>

namespace {

// The file's key derivation, as the database engine does it for a password.
constexpr int kdfIterations = 64000;
constexpr int keyBytes = 32;
constexpr int saltBytes = 16;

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
    PKCS5_PBKDF2_HMAC_SHA1(secret.constData(), int(secret.size()),
                           reinterpret_cast<const unsigned char*>(salt.constData()), saltBytes,
                           kdfIterations, keyBytes, reinterpret_cast<unsigned char*>(key.data()));
    derived.insert(cacheKey, key);
    return key;
}

bool applyKey(sqlite3* db, const QByteArray& key)
{
    if (key.isEmpty())
        return false;
    const QByteArray blob = "x'" + key.toHex() + "'";
    return sqlite3_key(db, blob.constData(), int(blob.size())) == SQLITE_OK;
}

QString columnText(sqlite3_stmt* statement, int column)
{
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    return QString::fromUtf8(text, sqlite3_column_bytes(statement, column));
}

class Statement {
public:
    Statement(sqlite3* db, const char* sql)
    {
        if (sqlite3_prepare_v2(db, sql, -1, &statement, nullptr) != SQLITE_OK)
            statement = nullptr;
    }
    ~Statement() { sqlite3_finalize(statement); }
    bool ok() const { return statement; }
    bool step() { return statement && sqlite3_step(statement) == SQLITE_ROW; }
    sqlite3_stmt* get() const { return statement; }

private:
    sqlite3_stmt* statement = nullptr;
};

} // namespace

QString dictionaryPath()
{
    return QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("numerology.dll"));
}

DictionaryConnection::~DictionaryConnection()
{
    sqlite3_close_v2(db);
}

std::unique_ptr<DictionaryConnection> DictionaryConnection::OpenConnection(const QString& path,
                                                                           bool writable)
{
    const QByteArray key = rawKeyFor(path, deployment::dictionaryPassword());
    sqlite3* db = nullptr;
    const int flags = writable ? SQLITE_OPEN_READWRITE : SQLITE_OPEN_READONLY;
    if (key.isEmpty() ||
        sqlite3_open_v2(QFile::encodeName(path).constData(), &db, flags, nullptr) != SQLITE_OK ||
        !applyKey(db, key)) {
        sqlite3_close_v2(db);
        return nullptr;
    }
    std::unique_ptr<DictionaryConnection> connection(new DictionaryConnection(db));
    // A wrong key or a file of another kind shows here, at the first read.
    if (!Statement(db, "SELECT count(*) FROM sqlite_master").step())
        return nullptr;
    return connection;
}

std::unique_ptr<DictionaryConnection> DictionaryConnection::create(const QString& path)
{
    sqlite3* db = nullptr;
    const QByteArray password = deployment::dictionaryPassword().toUtf8();
    if (sqlite3_open_v2(QFile::encodeName(path).constData(), &db,
                        SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK ||
        sqlite3_key(db, password.constData(), int(password.size())) != SQLITE_OK) {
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
    return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

bool DictionaryConnection::scanRows(const std::function<bool(const DictionaryRow&)>& handler)
{
    Statement rows(db, "SELECT Names, Key, link FROM numerology ORDER BY rowid");
    while (rows.step()) {
        if (!handler(
                {columnText(rows.get(), 0), columnText(rows.get(), 1), columnText(rows.get(), 2)}))
            break;
    }
    return rows.ok();
}

QStringList DictionaryConnection::keys()
{
    QStringList keys;
    Statement rows(db, "SELECT Key FROM numerology ORDER BY rowid");
    while (rows.step())
        if (sqlite3_column_type(rows.get(), 0) != SQLITE_NULL)
            keys.append(columnText(rows.get(), 0));
    return keys;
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
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = -1;
    timespec modified{};
    timespec changed{};

    bool operator==(const FileStamp& other) const
    {
        return device == other.device && inode == other.inode && size == other.size &&
               modified.tv_sec == other.modified.tv_sec &&
               modified.tv_nsec == other.modified.tv_nsec &&
               changed.tv_sec == other.changed.tv_sec && changed.tv_nsec == other.changed.tv_nsec;
    }
};

std::optional<FileStamp> stampOf(const QString& path)
{
    struct stat info {};
    if (::stat(QFile::encodeName(path).constData(), &info) != 0)
        return std::nullopt;
    return FileStamp{info.st_dev, info.st_ino, info.st_size, info.st_mtim, info.st_ctim};
}

struct KeptKeys {
    QString password;
    FileStamp stamp;
    std::shared_ptr<const KeyList> list;
};

} // namespace

std::optional<KeyList> dictionaryKeyList(const QString& path)
{
    static QHash<QString, KeptKeys> kept;
    const auto stamp = stampOf(path);
    const QString password = deployment::dictionaryPassword();
    const auto last = kept.constFind(path);
    if (stamp && last != kept.cend() && last->stamp == *stamp && last->password == password)
        return *last->list;
    kept.remove(path);
    const auto connection = stamp ? DictionaryConnection::OpenConnection(path) : nullptr;
    if (!connection)
        return std::nullopt;
    auto list = std::make_shared<const KeyList>(KeyList::of(connection->keys()));
    // Stamped as it was before the read, so a write during the read is seen next time.
    kept.insert(path, {password, *stamp, list});
    return *list;
}

QStringList dictionaryKeys(const QString& path)
{
    const auto list = dictionaryKeyList(path);
    return list ? list->keys : QStringList{};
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
