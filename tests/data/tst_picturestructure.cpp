// The walk over a picture file's structure that decides, before any decoding, whether a
// file is whole and worth decoding: progressive JPEGs of thousands of scans and GIFs of
// thousands of frames are refused, the program's own pictures are not.
#include "data/picturestructure.h"
#include "slowpictures.h"

#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QTest>

using namespace tarvel::data;
using namespace tarvel::testing;

namespace {

// The JPEG with its end marker taken off.
QByteArray withoutEnd(const QByteArray &jpeg)
{
    // Drops the last two bytes, where the fixtures keep the end marker, so the walk runs off the
    // end of the data and must report the file as incomplete.
    return jpeg.chopped(2);
}

// A marker segment of the given kind and payload, put in right after the start marker.
QByteArray withSegmentFirst(const QByteArray &jpeg, const QByteArray &segment)
{
    // left(2) keeps the start marker in front, so the added segment is the first one the walk
    // meets, ahead of every frame header and scan.
    return jpeg.left(2) + segment + jpeg.mid(2);
}

} // namespace

// Each row goes through pictureStructure and then withinDecodingBounds, so the walk's counts and
// the final verdict are checked separately: a file can be complete and still not decodable.
class TestPictureStructure : public QObject
{
    Q_OBJECT
private slots:
    // The rows straddle each bound with one at the largest count still accepted, one just past it
    // and one far past it. The 200 ms limit in structure() keeps the far rows from being accepted
    // by a slow walk.
    void structure_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("kind");
        QTest::addColumn<bool>("complete");
        QTest::addColumn<int>("scansOrFrames"); // -1: not checked (the walk stopped early)
        QTest::addColumn<bool>("decodable");

        const int jpeg = int(PictureStructure::Kind::Jpeg);
        const int gif = int(PictureStructure::Kind::Gif);
        const int other = int(PictureStructure::Kind::Other);
        // With no extra scans manyScanJpeg gives 2 scans, so n extra scans give n + 2. The next
        // rows pass maxJpegScans - 2 to land exactly on maxJpegScans, and maxJpegScans - 1 to land
        // one past it.
        const QByteArray small = manyScanJpeg(64, 48, 0);

        QTest::newRow("small progressive JPEG") << small << jpeg << true << 2 << true;
        QTest::newRow("JPEG of a few hundred scans, small picture")
            << manyScanJpeg(320, 200, maxJpegScans - 2) << jpeg << true << maxJpegScans << true;
        QTest::newRow("JPEG of one scan too many")
            << manyScanJpeg(320, 200, maxJpegScans - 1) << jpeg << false << -1 << false;
        QTest::newRow("JPEG of 20,000 scans over 2880 x 2880")
            << manyScanJpeg(2880, 2880, 19999) << jpeg << false << -1 << false;
        // Few scans, but each walks 130,000 blocks.
        QTest::newRow("JPEG of 80 scans over 2880 x 2880")
            << manyScanJpeg(2880, 2880, 78) << jpeg << false << -1 << false;
        // 38 extra scans give 40. The same picture size that refuses 80 scans accepts 40, so at
        // this size it is the blocks walked by all scans together that decide, not the count of
        // scans against maxJpegScans.
        QTest::newRow("JPEG of 40 scans over 2880 x 2880")
            << manyScanJpeg(2880, 2880, 38) << jpeg << true << 40 << true;
        QTest::newRow("JPEG without its end marker") << withoutEnd(small) << jpeg << false << -1 << false;
        QTest::newRow("JPEG cut inside a segment") << small.left(30) << jpeg << false << -1 << false;
        // The row expects a segment whose declared length runs beyond the end of the small file to
        // leave the file incomplete, rather than be skipped past the end.
        QTest::newRow("JPEG whose segment claims more than the file holds")
            << withSegmentFirst(small, QByteArray::fromHex("fffe7fff") + "comment") << jpeg << false << -1 << false;
        // The junk after the comment must be passed over on the way to the next marker, with the
        // file still whole and its 2 scans counted.
        QTest::newRow("JPEG with a comment and stray bytes before a marker")
            << withSegmentFirst(small, QByteArray::fromHex("fffe0009") + "comment" + "junk") << jpeg << true << 2
            << true;
        // sof is the first place where the bytes FF C2 stand in the small JPEG. The next row cuts
        // from there up to the first FF DA, so a scan directly follows what was before the header.
        const qsizetype sof = small.indexOf("\xFF\xC2");
        QTest::newRow("JPEG scan before any frame header")
            << small.left(sof) + small.mid(small.indexOf("\xFF\xDA")) << jpeg << false << -1 << false;
        // The row overwrites the two bytes seven past sof with zeros and treats them as the
        // frame's width. replace works on a copy, so small stays untouched for the later rows.
        QTest::newRow("JPEG frame of zero width")
            << QByteArray(small).replace(sof + 7, 2, QByteArray(2, '\0')) << jpeg << false << -1 << false;

        // Comment and application segments: a decoder keeps each in a list it walks to
        // the end for the next one.
        QTest::newRow("JPEG with as many comments as allowed")
            << withSideSegments(small, maxJpegSideSegments) << jpeg << true << 2 << true;
        // One segment past maxJpegSideSegments turns both complete and decodable false, so side
        // segments are bounded by their count even when each one is empty.
        QTest::newRow("JPEG with one comment too many")
            << withSideSegments(small, maxJpegSideSegments + 1) << jpeg << false << -1 << false;
        QTest::newRow("JPEG of 100,000 empty comments")
            << withSideSegments(small, 100000) << jpeg << false << -1 << false;
        QTest::newRow("JPEG of 300 application segments")
            << withSideSegments(small, 300, 0xE1, "Exif") << jpeg << false << -1 << false;
        // The nested calls add 4, 16 and 2 segments of three kinds, 22 in all, and the row expects
        // a whole, decodable file.
        QTest::newRow("JPEG with a few application segments of each kind")
            << withSideSegments(withSideSegments(withSideSegments(small, 4, 0xE0, "JFIF"), 16, 0xE2, "ICC"), 2) << jpeg
            << true << 2 << true;
        // Arithmetic coding leaves the walk whole with 2 scans, yet withinDecodingBounds refuses
        // it. The structure and the decision are separate steps.
        QTest::newRow("arithmetic-coded progressive JPEG") << asArithmeticJpeg(small) << jpeg << true << 2 << false;
        // A single side segment of kind 0xCC, called arithmetic conditioning by the row, is enough
        // for the bounds check to refuse an otherwise decodable small file.
        QTest::newRow("JPEG with arithmetic conditioning")
            << withSideSegments(small, 1, 0xCC, QByteArray::fromHex("0010")) << jpeg << true << 2 << false;

        QTest::newRow("GIF of one frame") << manyFrameGif(1) << gif << true << 1 << true;
        // What a GIF's codes stand for, counted: a frame gets at most its own pixels.
        QTest::newRow("GIF whose codes give its pixels one by one")
            << gifWithCodes(16, 16, gifPixelCodes(256)) << gif << true << 1 << true;
        // A 16 x 16 frame has 256 pixels. Codes up to 256 + 4096 still pass and one more fails, so
        // for this frame the bound sits exactly at 4352 codes.
        QTest::newRow("GIF whose codes run one table entry past its pixels")
            << gifWithCodes(16, 16, gifPixelCodes(256 + 4096)) << gif << true << 1 << true;
        QTest::newRow("GIF whose codes run further")
            << gifWithCodes(16, 16, gifPixelCodes(256 + 4097)) << gif << false << -1 << false;
        QTest::newRow("GIF of 16 x 16 whose codes repeat the longest string, 1 MB")
            << lzwFloodGif(16, 16, 1 << 20) << gif << false << -1 << false;
        QTest::newRow("GIF of 2000 x 2000 whose codes repeat the longest string, 8 MB")
            << lzwFloodGif(2000, 2000, 8 << 20) << gif << false << -1 << false;
        {
            // Codes after the end code are never read.
            std::vector<int> codes = gifPixelCodes(256);
            // The 5000 appended codes would exceed the 256 + 4096 bound of the rows above if they
            // were read, so a whole result shows that the walk stops at the end code.
            codes.insert(codes.end(), 5000, 0);
            QTest::newRow("GIF with codes after its end code")
                << gifWithCodes(16, 16, codes) << gif << true << 1 << true;
        }
        {
            QByteArray wide = gifWithCodes(16, 16, gifPixelCodes(4));
            wide[wide.indexOf(',') + 10] = char(12); // the code size byte after the descriptor
            QTest::newRow("GIF of codes wider than 12 bits") << wide << gif << false << -1 << false;
        }
        QTest::newRow("GIF of as many frames as allowed")
            << manyFrameGif(maxGifFrames) << gif << true << maxGifFrames << true;
        QTest::newRow("GIF of one frame too many") << manyFrameGif(maxGifFrames + 1) << gif << false << -1 << false;
        QTest::newRow("GIF of 100,000 frames") << manyFrameGif(100000) << gif << false << -1 << false;
        QTest::newRow("GIF without its trailer") << manyFrameGif(1).chopped(1) << gif << false << -1 << false;
        // With zero frames the walk finishes, so frames is compared as 0, but the file is still
        // not complete.
        QTest::newRow("GIF without frames") << manyFrameGif(0) << gif << false << 0 << false;
        QTest::newRow("GIF with a block of no known kind")
            << manyFrameGif(1).insert(19, '\x55') << gif << false << -1 << false;
        // The text starts like a GIF signature but the kind must come out as Other. Because the
        // kind is not Gif, structure() compares s.scans, which stay 0.
        QTest::newRow("text") << QByteArray("GIF8 is not a picture") << other << false << 0 << false;
        QTest::newRow("nothing") << QByteArray() << other << false << 0 << false;
    }

    void structure()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(int, kind);
        QFETCH(bool, complete);
        QFETCH(int, scansOrFrames);
        QFETCH(bool, decodable);
        QElapsedTimer clock;
        clock.start();
        // The clock covers only pictureStructure, so the bound applies to the walk and not to
        // building the fixtures in structure_data.
        const PictureStructure s = pictureStructure(bytes);
        // The walk stops at the first bound it passes: a file of 20,000 scans costs it no
        // more than one of a few hundred.
        QVERIFY2(clock.elapsed() < 200, qPrintable(QString::number(clock.elapsed())));
        QCOMPARE(int(s.kind), kind);
        QCOMPARE(s.complete, complete);
        if (scansOrFrames >= 0)
            QCOMPARE(kind == int(PictureStructure::Kind::Gif) ? s.frames : s.scans, scansOrFrames);
        // decodable is checked on every row, including rows where the count is not.
        QCOMPARE(withinDecodingBounds(s), decodable);
    }

    // A PNG cut down to the chunks of its picture: the same file as without what a
    // decoder would inflate and throw away.
    void pngPictureChunks_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QByteArray>("kept"); // empty: no whole PNG

        const QByteArray png = plainPng(12, 8);
        // 8 signature bytes plus the 25 bytes of the header chunk, the same 25 that mid(8, 25)
        // copies in the second-header row.
        const qsizetype afterHeader = 33;
        // A PNG chunk with no data takes 12 bytes: 4 for the length, 4 for the type and 4 for the
        // check. The end chunk is therefore the last 12 bytes.
        const qsizetype iend = png.size() - 12;
        const QByteArray palette = pngChunk("PLTE", QByteArray::fromHex("000000ffffff"));
        const QByteArray transparency = pngChunk("tRNS", QByteArray::fromHex("00"));
        QTest::newRow("plain") << png << png;
        // 100 texts of 8 MB each, 800 MB together. kept equals the plain file and the 200 ms bound
        // still holds, so the texts are dropped without being inflated.
        QTest::newRow("100 compressed texts of 8 MB each") << withCompressedText(png, 100, 8 << 20) << png;
        QTest::newRow("text, a colour profile, a time")
            << png.left(afterHeader) + pngChunk("tEXt", QByteArray("Title") + '\0' + "flag")
                   + pngChunk("iCCP", QByteArray("p") + '\0' + '\0' + qCompress(QByteArray(1000, 'x')).mid(4))
                   + png.mid(afterHeader, iend - afterHeader) + pngChunk("tIME", QByteArray(7, '\1')) + png.mid(iend)
            << png;
        // Only the iTXt chunk drops out; the palette and transparency chunks stay in their place
        // and order around it.
        QTest::newRow("palette and transparency kept")
            << png.left(afterHeader) + palette + pngChunk("iTXt", "x") + transparency + png.mid(afterHeader)
            << png.left(afterHeader) + palette + transparency + png.mid(afterHeader);
        QTest::newRow("without its end") << png.left(iend) << QByteArray();
        QTest::newRow("cut into its end") << png.left(png.size() - 2) << QByteArray();
        QTest::newRow("cut in the middle") << png.left(png.size() / 2) << QByteArray();
        QTest::newRow("a chunk longer than the file")
            << png.left(afterHeader) + QByteArray::fromHex("7fffffff") + "tEXt" + png.mid(afterHeader) << QByteArray();
        QTest::newRow("header not first") << png.left(8) + pngChunk("tEXt", "a") + png.mid(8) << QByteArray();
        // Puts a copy of the header chunk right after the real one.
        QTest::newRow("a second header") << png.left(afterHeader) + png.mid(8, 25) + png.mid(afterHeader)
                                         << QByteArray();
        QTest::newRow("header of zero width") << plainPng(0, 8) << QByteArray();
        QTest::newRow("a JPEG") << manyScanJpeg(8, 8, 0) << QByteArray();
        QTest::newRow("nothing") << QByteArray() << QByteArray();
    }

    void pngPictureChunks()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QByteArray, kept);
        QElapsedTimer clock;
        clock.start();
        PictureStructure s;
        // pngPictureChunks fills s as it walks. An empty result must come with an incomplete s,
        // and a non-empty result with a complete one.
        QCOMPARE(tarvel::data::pngPictureChunks(bytes, &s), kept);
        QVERIFY2(clock.elapsed() < 200, qPrintable(QString::number(clock.elapsed())));
        QCOMPARE(s.complete, !kept.isEmpty());
        if (kept.isEmpty())
            return;
        QCOMPARE(s.kind, PictureStructure::Kind::Png);
        QCOMPARE(s.width, 12);
        QCOMPARE(s.height, 8);
        // The uncut bytes must also read as whole through the general walk, so the two walks agree
        // on a PNG.
        QCOMPARE(pictureStructure(bytes).complete, true);
    }

    void blocksFollowTheSampling()
    {
        // A colour frame as cameras write it: luminance at full resolution (2 x 2), the
        // two colour planes at half (1 x 1) over a 100 x 60 picture.
        QByteArray jpeg("\xFF\xD8", 2);
        jpeg += QByteArray::fromHex("ffc00011"
                                    "08"
                                    "003c"
                                    "0064"
                                    "03"
                                    "012200"
                                    "021101"
                                    "031101");
        // One scan of all three planes, one of the second alone.
        jpeg += QByteArray::fromHex("ffda000c"
                                    "03"
                                    "0100"
                                    "0211"
                                    "0311"
                                    "003f00")
                + QByteArray(4, '\x11');
        jpeg += QByteArray::fromHex("ffda0008"
                                    "01"
                                    "0200"
                                    "003f00")
                + QByteArray(4, '\x11');
        jpeg += QByteArray("\xFF\xD9", 2);
        const PictureStructure s = pictureStructure(jpeg);
        QVERIFY(s.complete);
        QCOMPARE(s.width, 100);
        QCOMPARE(s.height, 60);
        QCOMPARE(s.scans, 2);
        // Luminance 13 x 8 blocks; each colour plane 50 x 30 pixels, 7 x 4 blocks.
        QCOMPARE(s.scannedBlocks, qint64(13 * 8 + 7 * 4 + 7 * 4 + 7 * 4));

        // manyFrameGif builds 1 x 1 frames, whatever the frame count.
        const PictureStructure g = pictureStructure(manyFrameGif(3));
        QCOMPARE(g.width, 1);
        QCOMPARE(g.height, 1);
        QCOMPARE(g.frames, 3);
    }

    // Every picture the program ships is whole and well within the bounds.
    void shippedPictures()
    {
        // Only JPEG and GIF extensions are collected, in the data folder and all its subfolders.
        QDirIterator it(QStringLiteral(TARVEL_SOURCE_DIR "/data"), {"*.jpg", "*.JPG", "*.gif"}, QDir::Files,
                        QDirIterator::Subdirectories);
        int seen = 0;
        while (it.hasNext()) {
            const QString path = it.next();
            if (path.contains(QStringLiteral("/data/src/")))
                continue;
            QFile f(path);
            QVERIFY(f.open(QIODevice::ReadOnly));
            const PictureStructure s = pictureStructure(f.readAll());
            QVERIFY2(withinDecodingBounds(s), qPrintable(path));
            // These limits are tighter than the decoding bounds: at most 12 scans, one frame,
            // under a hundredth of maxJpegScannedBlocks and at most 4 side segments. Every shipped
            // picture must leave that much room below each bound.
            QVERIFY2(s.scans <= 12 && s.frames <= 1 && s.scannedBlocks < maxJpegScannedBlocks / 100
                         && s.sideSegments <= 4,
                     qPrintable(path));
            ++seen;
        }
        // A wrong folder would leave the loop empty and the test passing, so more than 100 files
        // must have been checked.
        QVERIFY(seen > 100);
    }
};

#include "testmain.h"
TARVEL_TEST_APPLESS_MAIN(TestPictureStructure)
#include "tst_picturestructure.moc"
