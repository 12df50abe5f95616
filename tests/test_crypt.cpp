/*
 * Checks the cipher at three levels: buffers in memory, whole files, and the key taken from the
 * settings file. The helper run gives both directions one shape, so encrypt and decrypt differ
 * only in the function they pass, and the file test uses encrypt as its reference. keySetting
 * writes to Settings::filePath() and has to start with no key configured there.
 */
#include "ChannelFixture.h"
#include "Crypt.h"
#include "CryptKeySetting.h"
#include "FileError.h"
#include "Settings.h"
#include "TestMain.h"

#include <QRandomGenerator>
#include <QSettings>

class TestCrypt : public QObject {
    Q_OBJECT

    static constexpr TCryptKey key{0x1234, 0x5678, 0x9ABC};

    using BufferCipher = bool (*)(const void*, std::size_t, void*, std::size_t, TCryptKey);

    static QByteArray run(BufferCipher cipher, const QByteArray& in, TCryptKey k) {
        QByteArray out(in.size(), '\0');
        const auto n = static_cast<std::size_t>(in.size());
        // QVERIFY returns without a value, so it does not fit a helper that returns bytes; a
        // refusal is thrown instead.
        if (!cipher(in.constData(), n, out.data(), n, k))
            throw std::runtime_error("lengths differ");
        return out;
    }
    static QByteArray encrypt(const QByteArray& plain, TCryptKey k = key) {
        return run(EncryptBuffer, plain, k);
    }
    static QByteArray decrypt(const QByteArray& cipher, TCryptKey k = key) {
        return run(DecryptBuffer, cipher, k);
    }

private slots:
    void knownAnswer() {
        // Worked out by hand from the algorithm: the key stream is the high
        // byte of K2, fed back from each plain byte.
        QCOMPARE(encrypt("Orvanta").toHex(), QByteArray("d56c7c45cbc868"));
        // The first byte shows the way back: 0xD5 xor 0x9A, the high byte of the key's third word,
        // is 0x4F, the letter O. Decryption has to feed back the plain byte it has just recovered,
        // not the cipher byte.
        QCOMPARE(decrypt(QByteArray::fromHex("d56c7c45cbc868")), QByteArray("Orvanta"));
    }

    void roundTrip_data() {
        QTest::addColumn<int>("size");
        QTest::newRow("empty") << 0;
        QTest::newRow("one byte") << 1;
        QTest::newRow("several megabytes") << 5 * 1024 * 1024 + 7;
    }
    void roundTrip() {
        QFETCH(int, size);
        QByteArray plain(size, '\0');
        // A fixed seed, so a failure comes back with the same bytes.
        QRandomGenerator random(42);
        for (char& c : plain)
            c = static_cast<char>(random.generate());
        const QByteArray cipher = encrypt(plain);
        QCOMPARE(cipher.size(), plain.size());
        QCOMPARE(decrypt(cipher), plain);
        QCOMPARE(encrypt(plain), cipher); // the same every time
        // Empty input equals its own cipher text, so a difference can only be asked of longer
        // input.
        if (size > 1)
            QVERIFY(cipher != plain);
    }

    // The feedback runs forward only. Bytes 0 to 1999 are done before the changed one is read, and
    // byte 2000 meets the same key byte with another plain byte, so it must differ.
    void changeReachesOnlyLaterBytes() {
        QByteArray plain(4096, 'a');
        const QByteArray before = encrypt(plain);
        plain[2000] = 'b';
        const QByteArray after = encrypt(plain);
        QCOMPARE(after.left(2000), before.left(2000));
        QVERIFY(after[2000] != before[2000]);
    }

    void lengthsDifferLeavesTargetUntouched() {
        const QByteArray source("abcdef");
        QByteArray target("XYZ");
        // Six bytes into three: the lengths must be compared before the first write, or part of
        // XYZ would be overwritten.
        QVERIFY(!EncryptBuffer(source.constData(), 6, target.data(), 3, key));
        QVERIFY(!DecryptBuffer(source.constData(), 6, target.data(), 3, key));
        QCOMPARE(target, QByteArray("XYZ"));
    }

    // The key travels by value, so the cipher steps a copy and the caller can use the same key
    // again.
    void keyIsNotChanged() {
        TCryptKey mine = key;
        encrypt("some bytes", mine);
        QCOMPARE(mine, key);
    }

    void filesRoundTripAndReplaceTarget() {
        QTemporaryDir dir;
        const QString plain = dir.filePath("Data.mdb");
        const QString cipher = dir.filePath("Orvanta.dat");
        const QString back = dir.filePath("back.mdb");
        WriteWholeFile(plain, "plain database bytes");
        // The old target has 40 bytes and the new content 20, so a target that was not cut to
        // length would show in the comparison.
        WriteWholeFile(cipher, "an older and much longer enciphered file");
        QVERIFY(EncryptToFile(plain, cipher, key));
        QCOMPARE(ReadWholeFile(cipher), encrypt("plain database bytes"));
        QVERIFY(DecryptToFile(cipher, back, key));
        QCOMPARE(ReadWholeFile(back), QByteArray("plain database bytes"));
    }

    void fileErrorsNameTheFile() {
        QTemporaryDir dir;
        const QString missing = dir.filePath("missing.dat");
        const QString target = dir.filePath("out.mdb");
        try {
            DecryptToFile(missing, target, key);
            QFAIL("no error for a missing source");
        } catch (const FileError& error) {
            QVERIFY(QString(error.what()).startsWith("Cannot open file \"" + missing + "\". "));
        }
        QVERIFY(!QFile::exists(target)); // nothing written

        WriteWholeFile(dir.filePath("in.dat"), "bytes");
        const QString unwritable = dir.filePath("no/such/folder/out.mdb");
        try {
            DecryptToFile(dir.filePath("in.dat"), unwritable, key);
            QFAIL("no error for an unwritable target");
        } catch (const FileError& error) {
            // The wording tells which side failed: "open" for the source, "create" for the target.
            QVERIFY(
                QString(error.what()).startsWith("Cannot create file \"" + unwritable + "\". "));
        }
    }

    void keySetting() {
        QCOMPARE(ParseCryptKey("0x1234, 0x5678,0x9ABC"), std::optional(key));
        QCOMPARE(ParseCryptKey(FormatCryptKey(kDefaultCryptKey)), std::optional(kDefaultCryptKey));
        // 0x10000 is one more than a 16-bit word can hold.
        for (const char* bad : {"", "1,2", "1,2,3,4", "0x10000,1,2", "a,b,c"})
            QVERIFY2(!ParseCryptKey(bad), bad);

        // Has to come before a key is stored below, as the default only shows while none is set.
        QCOMPARE(ConfiguredCryptKey(), kDefaultCryptKey); // nothing configured
        QSettings settings(Settings::filePath(), QSettings::IniFormat);
        settings.setValue("Database/CipherKey", "0x1234,0x5678,0x9ABC");
        settings.sync();
        QCOMPARE(ConfiguredCryptKey(), key);
        settings.setValue("Database/CipherKey", "not a key");
        settings.sync();
        // A bad key throws rather than falling back to the default, which would decipher the
        // database with the wrong key.
        QVERIFY_THROWS_EXCEPTION(std::runtime_error, ConfiguredCryptKey());

        // Written by hand, unquoted, as the README shows it.
        WriteWholeFile(Settings::filePath(), "[Database]\nCipherKey=0x1111,0x2222,0x3333\n");
        // QSettings reads unquoted commas in an INI file as a list, while the text stored by
        // setValue above comes back as one string. Both forms must give a key.
        QCOMPARE(ConfiguredCryptKey(), (TCryptKey{0x1111, 0x2222, 0x3333}));
        for (const char* bad : {"70000,1,1", "-1,1,1", "0x1,0x2", "1,2,3,4", "0x1, ,0x3"}) {
            WriteWholeFile(Settings::filePath(), QByteArray("[Database]\nCipherKey=") + bad + "\n");
            try {
                ConfiguredCryptKey();
                QFAIL(bad);
            } catch (const std::runtime_error& error) {
                QVERIFY2(QString(error.what()).contains("is not three 16-bit words"), bad);
            }
        }
        // Takes in what was written straight to the file, then removes the key so that no bad
        // value stays behind.
        settings.sync();
        settings.remove("Database/CipherKey");
    }
};

ORVANTA_TEST_MAIN(TestCrypt)
#include "test_crypt.moc"
