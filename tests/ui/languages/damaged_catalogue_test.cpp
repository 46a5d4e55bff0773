// A damaged catalogue never takes the clock down: one whose lengths or
// offsets lead past its end is not loaded, the program starts in English,
// and one line on stderr names the file and says why.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QCoreApplication>
#include <QFile>
#include <QXmlStreamReader>

#include <cstdint>
#include <functional>
#include <random>

#include "language_support.h"
#include "support/program_fixture.h"
#include "ui/catalogues.h"
#include "ui/find_component.h"

namespace zonaro::test {
namespace {

struct Message {
    QByteArray context, source, comment;
    bool numerus = false;
};

// Every message of the German sources, which hold every text of the program.
std::vector<Message> germanMessages()
{
    QFile file(QStringLiteral(ZONARO_TEST_SOURCE_DIR "/translations/zonaro_de.ts"));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    std::vector<Message> messages;
    QXmlStreamReader in(&file);
    QByteArray context;
    while (in.readNextStartElement() || !in.atEnd()) {
        if (!in.isStartElement())
            continue;
        if (in.name() == QLatin1String("name"))
            context = in.readElementText().toUtf8();
        else if (in.name() == QLatin1String("message"))
            messages.push_back(
                {context, {}, {}, in.attributes().value(QLatin1String("numerus")) == QLatin1String("yes")});
        else if (in.name() == QLatin1String("source") && !messages.empty())
            messages.back().source = in.readElementText().toUtf8();
        else if (in.name() == QLatin1String("comment") && !messages.empty())
            messages.back().comment = in.readElementText().toUtf8();
    }
    return messages;
}

// The blocks of a compiled catalogue as the test reads them: a 16-byte
// mark, then a tag byte and a big-endian 32-bit length for each block.
struct Blocks {
    int hashesAt = -1, hashesSize = 0, messagesAt = -1, messagesSize = 0;
};

uint32_t read32(const QByteArray& bytes, int at)
{
    const auto* data = reinterpret_cast<const unsigned char*>(bytes.constData()) + at;
    return uint32_t{data[0]} << 24 | uint32_t{data[1]} << 16 | uint32_t{data[2]} << 8 | data[3];
}

void write32(QByteArray& bytes, int at, uint32_t value)
{
    for (int i = 0; i < 4; ++i)
        bytes[at + i] = static_cast<char>(value >> (24 - 8 * i));
}

Blocks blocksOf(const QByteArray& bytes)
{
    Blocks blocks;
    for (int at = 16; at + 5 <= bytes.size();) {
        const auto tag = static_cast<unsigned char>(bytes[at]);
        const auto size = static_cast<int>(read32(bytes, at + 1));
        if (tag == 0x42)
            blocks = {at + 5, size, blocks.messagesAt, blocks.messagesSize};
        else if (tag == 0x69)
            blocks = {blocks.hashesAt, blocks.hashesSize, at + 5, size};
        at += 5 + size;
    }
    return blocks;
}

// Every translation in the messages block at the length given.
void setTranslationLengths(QByteArray& bytes, uint32_t length)
{
    const Blocks blocks = blocksOf(bytes);
    for (int at = blocks.messagesAt; at < blocks.messagesAt + blocks.messagesSize;) {
        const auto part = static_cast<unsigned char>(bytes[at++]);
        if (part == 1)
            continue;  // the end of a message
        if (part == 5) {
            at += 4;
            continue;
        }
        const uint32_t size = read32(bytes, at);
        if (part == 3)
            write32(bytes, at, length);
        at += 4 + (size == 0xFFFFFFFFu ? 0 : static_cast<int>(size));
    }
}

class DamagedCatalogueTest : public ProgramTest {
protected:
    DamagedCatalogueTest()
    {
        QFile built(builtCatalogueFolder() + QStringLiteral("/zonaro_de.qm"));
        EXPECT_TRUE(built.open(QIODevice::ReadOnly));
        m_good = built.readAll();
        const Blocks blocks = blocksOf(m_good);
        EXPECT_GT(blocks.hashesSize, 0);
        EXPECT_GT(blocks.messagesSize, 0);
    }

    // Loads bytes as the German catalogue and asks it for every text;
    // returns the language loaded and what was said on stderr.
    std::pair<QString, std::string> loadAndTranslate(const QByteArray& bytes)
    {
        writeFileBytes(m_dir.file("zonaro_de.qm"), bytes.toStdString());
        testing::internal::CaptureStderr();
        const QString loaded =
            loadCatalogues(QLocale(QStringLiteral("de_DE")), {folder()}, qtCatalogueFolder());
        for (const Message& message : m_messages)
            for (int n : {1, 2, 5})
                (void)QCoreApplication::translate(message.context.constData(), message.source.constData(),
                                                  message.comment.isEmpty() ? nullptr
                                                                            : message.comment.constData(),
                                                  message.numerus ? n : -1);
        return {loaded, testing::internal::GetCapturedStderr()};
    }

    QString folder() const { return QString::fromStdString(m_dir.path().string()); }
    std::string catalogue() const { return m_dir.file("zonaro_de.qm"); }

    QByteArray m_good;
    const std::vector<Message> m_messages = germanMessages();
};

// Damage that makes Qt's reader read past the end of the file, one kind to
// a case; a catalogue cut short or that is no catalogue at all besides.
const std::vector<std::pair<const char*, std::function<void(QByteArray&)>>> Damages = {
    {"translations longer than the file",
     [](QByteArray& bytes) { setTranslationLengths(bytes, 0x7FFFFFF0u); }},
    {"translations a little longer than the messages",
     [](QByteArray& bytes) {
         setTranslationLengths(bytes, static_cast<uint32_t>(blocksOf(bytes).messagesSize));
     }},
    {"translations of an odd length", [](QByteArray& bytes) { setTranslationLengths(bytes, 7); }},
    {"a table that points past the messages",
     [](QByteArray& bytes) {
         const Blocks blocks = blocksOf(bytes);
         for (int at = blocks.hashesAt; at < blocks.hashesAt + blocks.hashesSize; at += 8)
             write32(bytes, at + 4, static_cast<uint32_t>(blocks.messagesSize) + 1000);
     }},
    {"the messages cut off in the middle",
     [](QByteArray& bytes) {
         const Blocks blocks = blocksOf(bytes);
         bytes.truncate(blocks.messagesAt + blocks.messagesSize / 2);
         write32(bytes, blocks.messagesAt - 4, static_cast<uint32_t>(blocks.messagesSize / 2));
     }},
    {"no catalogue", [](QByteArray& bytes) { bytes = "not a catalogue"; }},
};

TEST_F(DamagedCatalogueTest, IsNotLoadedAndSaysSoInOneLine)
{
    ASSERT_FALSE(loadAndTranslate(m_good).first.isEmpty());
    for (const auto& [what, damage] : Damages) {
        SCOPED_TRACE(what);
        QByteArray bytes = m_good;
        damage(bytes);
        const auto [loaded, said] = loadAndTranslate(bytes);
        EXPECT_EQ(loaded, QString());
        EXPECT_EQ(catalogueLocale().language(), QLocale::English);
        EXPECT_EQ(said.rfind("zonaro: " + catalogue() + ": not loaded: ", 0), 0u) << said;
        EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
        EXPECT_NE(said.find("English"), std::string::npos) << said;
    }
}

// Bytes damaged at random, as a disk or a copy damages them: each copy is
// refused in one line, or read within its bounds (a sanitizer build sees any
// read beyond them).
TEST_F(DamagedCatalogueTest, ADamagedByteAnywhereIsRefusedOrReadWithinItsBounds)
{
    std::mt19937 random(32);
    int refused = 0;
    for (int copy = 0; copy < 40; ++copy) {
        QByteArray bytes = m_good;
        const auto at = static_cast<int>(random() % static_cast<uint32_t>(bytes.size()));
        bytes[at] = static_cast<char>(random() % 256);
        SCOPED_TRACE("byte " + std::to_string(at) + " set to " +
                     std::to_string(static_cast<unsigned char>(bytes[at])));
        const auto [loaded, said] = loadAndTranslate(bytes);
        if (loaded.isEmpty()) {
            ++refused;
            EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
        } else {
            EXPECT_EQ(said, "");
        }
    }
    EXPECT_GT(refused, 0);
}

TEST_F(DamagedCatalogueTest, TheClockStartsInEnglish)
{
    QByteArray bytes = m_good;
    setTranslationLengths(bytes, 0x7FFFFFF0u);
    writeFileBytes(m_dir.file("zonaro_de.qm"), bytes.toStdString());
    m_facts.locale = QLocale(QStringLiteral("de_DE"));
    m_facts.catalogueFolders = {folder()};
    testing::internal::CaptureStderr();
    start();
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(findComponent<QAbstractButton>(frmMain, QStringLiteral("cmdSetup0"))->text(),
              QStringLiteral("Setup"));
    EXPECT_EQ(said.rfind("zonaro: " + catalogue() + ": not loaded: ", 0), 0u) << said;
}

}  // namespace
}  // namespace zonaro::test
