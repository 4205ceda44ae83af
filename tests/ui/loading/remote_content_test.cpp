/*
 * Checks a content source that reads a catalogue from a host, downloads a bundle in parts,
 * verifies it and keeps it on disk. The fixture answers both kinds of request from m_Bundle, so a
 * changed string acts as a new release. DownloadSize says how much is still to be fetched and
 * drops to 0 once the current version is kept. Both the kept bundle and the last catalogue outlive
 * the source object, which tests show by making a second one.
 */
#include "ui/loading/remote_content.h"

#include "engine/data/crypto.h"
#include "engine/data/encoding.h"
#include "engine/platform/files.h"
#include "tests/support/engine_test.h"

namespace quoffles {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

/// A content host with one bundle, in parts of four bytes.
class RemoteContentTest : public EngineTest {
protected:
    RemoteContentTest() {
        m_Http.On("content.example/catalogue").Answer([this](const HttpRequest&) {
            return HttpResponse::Answer(
                200, fmt::format(R"({{"bundles":[{{"label":"Icon","version":"{}",)"
                                 R"("size":{},"parts":{}}}]}})",
                                 ToHex(Md5(m_Bundle)), m_Bundle.size(), (m_Bundle.size() + 3) / 4));
        });
        m_Http.On("content.example/part").Answer([this](const HttpRequest& request) {
            // Reads the part's number from the last character of the address, which works for up
            // to ten parts.
            const std::size_t index = request.url.back() - '0';
            // The last part may be shorter than four bytes, since substr stops at the end of the
            // string.
            return HttpResponse::Answer(200, m_Damaged ? "xxxx" : m_Bundle.substr(index * 4, 4));
        });
    }

    std::int64_t SizeOf(std::string label) { return Await(m_Source.DownloadSize(std::move(label))); }
    std::vector<std::int64_t> Download() {
        std::vector<std::int64_t> progress;
        Await(m_Source.Download("Icon", [&progress](std::int64_t bytes) { progress.push_back(bytes); }));
        return progress;
    }
    // Looks at the disk directly instead of asking the source. No value means that the file
    // doesn't exist.
    static std::optional<Bytes> Kept() {
        return Service<Files>().ReadIfExists(Service<Files>().DataPath("downloads/Icon.bundle"));
    }

    Bytes m_Bundle = "0123456789";
    bool m_Damaged = false;
    RemoteContentSource m_Source{"http://content.example/"};
};

TEST_F(RemoteContentTest, ABundleIsFetchedInPartsAndAgainOnlyWhenItChanges) {
    EXPECT_EQ(SizeOf("Icon"), 10);
    EXPECT_EQ(SizeOf("Music"), 0) << "the host has none";
    // Progress is the running total after each part, and the last part brings only two bytes.
    EXPECT_THAT(Download(), ElementsAre(4, 8, 10));
    EXPECT_EQ(Kept(), "0123456789");
    EXPECT_EQ(SizeOf("Icon"), 0);

    // The next launch knows it too.
    RemoteContentSource next("http://content.example");
    // A new object finds the kept bundle, and its address works with or without the slash at the
    // end.
    EXPECT_EQ(Await(next.DownloadSize("Icon")), 0);

    m_Bundle = "a new picture";
    std::vector<float> steps;
    // Fetches the catalogue again, which brings the new version and with it the new size of 13.
    Await(m_Source.UpdateCatalogues([&steps](float done) { steps.push_back(done); }));
    EXPECT_THAT(steps, ElementsAre(0, 1));
    EXPECT_EQ(SizeOf("Icon"), 13);
    Download();
    EXPECT_EQ(Kept(), "a new picture");

    m_Source.ClearCache("Icon");
    EXPECT_EQ(Kept(), std::nullopt);
    // Clearing removes the file but not the catalogue, so the whole bundle counts as missing
    // again.
    EXPECT_EQ(SizeOf("Icon"), 13);
}

TEST_F(RemoteContentTest, ADamagedDownloadIsNotKept) {
    m_Damaged = true;
    // Three parts of four wrong bytes don't match the catalogue's version. The error names the
    // bundle, and nothing is left on disk that could later pass for a finished download.
    EXPECT_THAT([this] { Download(); }, ThrowsMessage<std::runtime_error>(HasSubstr("Icon arrived damaged")));
    EXPECT_EQ(Kept(), std::nullopt);
    EXPECT_EQ(SizeOf("Icon"), 10);
}

TEST_F(RemoteContentTest, WithoutTheHostTheLastCatalogueServesAndWithoutThatNothingIsMissing) {
    m_Http.On("content.example").Fail();
    // There is no earlier catalogue to fall back on, so nothing is known to be missing and the
    // size is 0 instead of an error.
    EXPECT_EQ(Await(RemoteContentSource("http://content.example").DownloadSize("Icon")), 0);

    m_Http.On("content.example/catalogue")
        .Answer(200, R"({"bundles":[{"label":"Icon","version":"v","size":7,"parts":2}]})")
        .Times(1);
    Await(m_Source.UpdateCatalogues({}));
    EXPECT_THAT([this] { Await(m_Source.UpdateCatalogues({})); },
                ThrowsMessage<std::runtime_error>(HasSubstr("did not answer")));
    // The failed update left the earlier catalogue in place, and a new source reads its size of 7
    // without the host.
    EXPECT_EQ(Await(RemoteContentSource("http://content.example").DownloadSize("Icon")), 7);

    m_Http.On("content.example/catalogue")
        .Answer(200, R"({"bundles":[{"label":"../up","version":"v","size":1,"parts":1}]})");
    // The label becomes part of the file name under downloads, so one that leads out of that
    // folder is rejected while the catalogue is read.
    EXPECT_THROW(Await(m_Source.UpdateCatalogues({})), JsonError);
}

}  // namespace
}  // namespace quoffles
