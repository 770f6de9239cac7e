#include <data/DownloadManager.h>

#include <tests/support/Files.h>
#include <tests/support/Rows.h>
#include <tests/support/ServerTest.h>

#include <QMetaMethod>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPointer>
#include <QRegularExpression>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

using namespace Qt::Literals::StringLiterals;
using namespace korvel::Demo;
using namespace korvel::Test;
using korvel::Data::VenueDatabase::DownloadManager;

namespace {

const QByteArray c_bytes("\xff\xd8\0picture", 10);
const QString c_failed = u"Request failed!"_s;
const QString c_noImage = u"Cannot convert reply. Reply is not an image."_s;

} // namespace

class tst_DownloadManager : public ServerTest
{
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        ServerTest::init();
        m_manager = std::make_unique<DownloadManager>(nullptr);
        m_outcomes.clear();
        connect(m_manager.get(), &DownloadManager::PictureBinaryDataFinished, this,
                [this](const QUrl& url, const QByteArray& buffer) {
                    m_outcomes.append({url, true, buffer, {}});
                });
        connect(m_manager.get(), &DownloadManager::RequestFailed, this,
                [this](const QUrl& url, const QString& message) {
                    m_outcomes.append({url, false, {}, message});
                });
    }
    void cleanup()
    {
        m_manager.reset();
        ServerTest::cleanup();
    }

    // The object.

    void MetaMethodsComeInTheirOrder()
    {
        const QMetaObject& meta = DownloadManager::staticMetaObject;
        QCOMPARE(meta.className(), "korvel::Data::VenueDatabase::DownloadManager");
        const int first = meta.methodOffset();
        QCOMPARE(meta.methodCount(), first + 3);
        const QMetaMethod finished = meta.method(first);
        QCOMPARE(finished.methodSignature(), QByteArray("PictureBinaryDataFinished(QUrl,QByteArray)"));
        QCOMPARE(finished.methodType(), QMetaMethod::Signal);
        QCOMPARE(finished.parameterNames(), QByteArrayList({"url", "buffer"}));
        const QMetaMethod failed = meta.method(first + 1);
        QCOMPARE(failed.methodSignature(), QByteArray("RequestFailed(QUrl,QString)"));
        QCOMPARE(failed.methodType(), QMetaMethod::Signal);
        QCOMPARE(failed.parameterNames(), QByteArrayList({"url", "errorMessage"}));
        const QMetaMethod response = meta.method(first + 2);
        QCOMPARE(response.methodSignature(), QByteArray("OnPictureBinaryDataResponse(QUrl,QNetworkReply*)"));
        QCOMPARE(response.methodType(), QMetaMethod::Slot);
        QCOMPARE(response.access(), QMetaMethod::Private);
    }

    void IsCreatedByTheMetaTypeSystem()
    {
        const QMetaType type = QMetaType::fromType<DownloadManager>();
        void* const created = type.create();
        QVERIFY(created);
        QCOMPARE(static_cast<DownloadManager*>(created)->parent(), nullptr);
        type.destroy(created);
    }

    void BelongsToItsParent()
    {
        auto parent = std::make_unique<QObject>();
        const QPointer<DownloadManager> manager(new DownloadManager(parent.get()));
        const QPointer<QNetworkAccessManager> network(manager->findChild<QNetworkAccessManager*>());
        QCOMPARE(network->parent(), manager);
        parent.reset();
        QVERIFY(!manager);
        QVERIFY(!network);
    }

    void ConnectSignalsDoesNothing()
    {
        m_server->Answer(u"/a.jpg"_s, c_bytes, "image/jpeg");
        m_manager->ConnectSignals();
        m_manager->ConnectSignals();
        m_manager->RequestPictureBinaryData(Url());
        QTRY_COMPARE(m_outcomes.size(), 1);
        FinishEverything();
        QCOMPARE(m_outcomes.size(), 1);
    }

    // Outcomes.

    // Every way to fail stands in the matrix of the viewer.
    void EveryImageTypeIsAPicture_data()
    {
        const Rows<QByteArray> row("mediaType");
        for (const char* type : {"image/jpeg", "image/png", "image/webp", "imagex", "image"})
            row(type, type);
    }
    void EveryImageTypeIsAPicture()
    {
        QFETCH(QByteArray, mediaType);
        m_server->Answer(u"/a.jpg"_s, c_bytes, mediaType);
        m_manager->RequestPictureBinaryData(Url());
        QCOMPARE(m_outcomes.size(), 0);
        QTRY_COMPARE(m_outcomes.size(), 1);
        FinishEverything();
        QCOMPARE(m_outcomes.size(), 1);
        QVERIFY(m_outcomes.first().isPicture);
        QCOMPARE(m_outcomes.first().url, Url());
        QCOMPARE(m_outcomes.first().buffer, c_bytes);
    }

    void OutcomeCarriesTheUrlThatWasAskedFor()
    {
        m_server->AddFault(Fault::On(u"/a.jpg"_s).WithRedirect("https://second.example/b.jpg"));
        m_server->Answer(u"/b.jpg"_s, c_bytes, "image/jpeg");
        const QUrl url(Url().toString() + u"?itok=1#part"_s);
        m_manager->RequestPictureBinaryData(url);
        QTRY_COMPARE(m_outcomes.size(), 1);
        QCOMPARE(m_outcomes.first().url, url);
        QCOMPARE(m_outcomes.first().buffer, c_bytes);
        QCOMPARE(m_server->Targets(), QStringList({u"/a.jpg?itok=1"_s, u"/b.jpg"_s}));
    }

    void SameUrlTwiceIsFetchedTwice()
    {
        m_server->Answer(u"/a.jpg"_s, c_bytes, "image/jpeg");
        m_manager->RequestPictureBinaryData(Url());
        m_manager->RequestPictureBinaryData(Url());
        QTRY_COMPARE(m_outcomes.size(), 2);
        for (const Report& outcome : m_outcomes) {
            QVERIFY(outcome.isPicture);
            QCOMPARE(outcome.url, Url());
        }
        QCOMPARE(m_server->Targets(), QStringList({u"/a.jpg"_s, u"/a.jpg"_s}));
    }

    void RequestsRunInParallel()
    {
        m_server->AddFault(Fault::On(u"/slow"_s)
                               .WithBody("slow")
                               .WithMediaType("image/png")
                               .WithStatus(200)
                               .WithDelay(1500));
        m_server->Answer(u"/fast"_s, "fast", "image/png");
        m_manager->RequestPictureBinaryData(Url(u"/slow"_s));
        m_manager->RequestPictureBinaryData(Url(u"/fast"_s));
        QTRY_COMPARE(m_outcomes.size(), 2);
        QCOMPARE(m_outcomes.at(0).buffer, QByteArray("fast"));
        QCOMPARE(m_outcomes.at(1).buffer, QByteArray("slow"));
    }

    void RequestHasNothingOfItsOwn()
    {
        m_server->Answer(u"/a.jpg"_s, c_bytes, "image/jpeg");
        m_manager->RequestPictureBinaryData(Url());
        QNetworkReply* const reply = m_manager->findChild<QNetworkReply*>();
        QCOMPARE(reply->request().rawHeaderList().size(), 0);
        QCOMPARE(reply->request(), QNetworkRequest(Url()));
        QTRY_COMPARE(m_outcomes.size(), 1);
        const QByteArrayList ofQt{"accept-encoding", "accept-language", "connection", "host", "user-agent"};
        QByteArrayList names;
        for (const auto& [name, value] : m_server->Log().LastRequest().headers)
            names.append(name.toLower());
        QCOMPARE(names, ofQt);
        QCOMPARE(m_server->Log().LastRequest().method, QByteArray("GET"));
    }

    void ReplyIsKeptButItsBodyIsNot_data()
    {
        const Rows<QByteArray, bool> row("mediaType", "isPicture");
        row("picture", "image/png", true);
        row("rejected", "text/html", false);
    }
    void ReplyIsKeptButItsBodyIsNot()
    {
        const auto [mediaType, isPicture] = Fetch<QByteArray, bool>();
        m_server->Answer(u"/a.jpg"_s, QByteArray(1'000'000, 'x'), mediaType);
        m_manager->RequestPictureBinaryData(Url());
        const QPointer<QNetworkReply> reply(m_manager->findChild<QNetworkReply*>());
        QTRY_COMPARE(m_outcomes.size(), 1);
        QCOMPARE(m_outcomes.first().isPicture, isPicture);
        FinishEverything();
        QVERIFY(reply);
        QCOMPARE(reply->bytesAvailable(), 0);
        m_manager.reset();
        QVERIFY(!reply);
        m_messages->Take();
    }

    void DataUrlIsReadAsItIs()
    {
        const QUrl url(u"data:image/png;base64,aGVsbG8="_s);
        m_manager->RequestPictureBinaryData(url);
        QTRY_COMPARE(m_outcomes.size(), 1);
        QCOMPARE(m_outcomes.first().url, url);
        QCOMPARE(m_outcomes.first().buffer, QByteArray("hello"));
        QCOMPARE(m_server->Log().ConnectCount(), 0);
    }

    // Others stand in the matrix of the viewer.
    void OtherSchemesFail_data()
    {
        const Rows<QUrl, QString> row("url", "logged");
        QVERIFY(m_folder.isValid());
        const QString file = m_folder.filePath(u"local.svg"_s);
        WriteFile(file, "<svg/>");
        row("file", QUrl::fromLocalFile(file), file);
#ifdef Q_OS_UNIX
        // A request that opened it would block for ever.
        const QString fifo = m_folder.filePath(u"fifo.png"_s);
        QCOMPARE(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
        row("pipe", QUrl::fromLocalFile(fifo), fifo);
#endif
        row("ftp", QUrl(u"ftp://user:secret@host/a.jpg"_s), u"host/a.jpg"_s);
    }
    void OtherSchemesFail()
    {
        const auto [url, logged] = Fetch<QUrl, QString>();
        m_manager->RequestPictureBinaryData(url);
        // Nothing is reported before the caller is back in its event loop.
        QCOMPARE(m_outcomes.size(), 0);
        QTRY_COMPARE(m_outcomes.size(), 2);
        FinishEverything();
        QCOMPARE(m_outcomes.size(), 2);
        QCOMPARE(m_outcomes.at(0).errorMessage, c_failed);
        QCOMPARE(m_outcomes.at(1).errorMessage, c_noImage);
        QCOMPARE(m_outcomes.at(0).url, url);
        QCOMPARE(m_outcomes.at(1).url, url);
        VdbMessages::Verify({u"Picture download failed: "_s + QRegularExpression::escape(logged)
                             + u" - no HTTP status - .+"_s});
        QCOMPARE(m_server->Log().ConnectCount(), 0);
    }

    // Lifetimes.

    void DestructionEndsDownloadsSilently_data()
    {
        const Rows<Fault> row("fault");
        row("not answered yet", Fault::On(u"/a.jpg"_s).WithoutAnswer());
        row("in the body", Fault::On(u"/a.jpg"_s).WithBody(QByteArray(100'000, 'x')).WithDrip(1000, 20));
    }
    void DestructionEndsDownloadsSilently()
    {
        QFETCH(Fault, fault);
        m_server->AddFault(fault);
        m_manager->RequestPictureBinaryData(Url());
        m_manager->RequestPictureBinaryData(Url());
        QTRY_COMPARE(m_server->Log().RequestCount(), 2);
        m_manager.reset();
        m_server->Server().Stop();
        FinishEverything();
        QCOMPARE(m_outcomes.size(), 0);
    }

    void DestructionBeforeAnythingIsSent()
    {
        m_manager->RequestPictureBinaryData(Url());
        m_manager.reset();
        FinishEverything();
        QCOMPARE(m_outcomes.size(), 0);
    }

    void ReceiverMayDeleteTheManager_data()
    {
        const Rows<int, QByteArray, bool> row("status", "mediaType", "isLater");
        for (const bool isLater : {true, false}) {
            const QByteArray when = isLater ? "later" : "at once";
            row("picture, " + when, 200, "image/png", isLater);
            row("no picture, " + when, 200, "text/html", isLater);
            row("failure, " + when, 404, "text/html", isLater);
        }
    }
    void ReceiverMayDeleteTheManager()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, mediaType);
        QFETCH(bool, isLater);
        m_server->Answer(u"/a.jpg"_s, c_bytes, mediaType, status);
        const auto deleteManager = [this, isLater]() {
            if (isLater && m_manager)
                m_manager.release()->deleteLater();
            else
                m_manager.reset();
        };
        connect(m_manager.get(), &DownloadManager::PictureBinaryDataFinished, this, deleteManager);
        connect(m_manager.get(), &DownloadManager::RequestFailed, this, deleteManager);
        const QPointer<DownloadManager> manager(m_manager.get());
        m_manager->RequestPictureBinaryData(Url());
        QTRY_VERIFY(!manager);
        m_messages->Take();
    }

private:
    struct Report
    {
        QUrl url;
        bool isPicture = false;
        QByteArray buffer;
        QString errorMessage;
    };

    static QUrl Url(const QString& path = u"/a.jpg"_s)
    {
        return QUrl(ScriptedServer::Url(path));
    }
    /// Serves what is still on its way, so that an outcome too many would be seen.
    static void FinishEverything()
    {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }

    QTemporaryDir m_folder;
    std::unique_ptr<DownloadManager> m_manager;
    QList<Report> m_outcomes;
};

QTEST_GUILESS_MAIN(tst_DownloadManager)
#include "tst_DownloadManager.moc"
