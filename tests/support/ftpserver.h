#pragma once
// A real FTP server for one test: Debian's pyftpdlib on 127.0.0.1 at a port
// it chose itself, serving a folder of the test's own with a throwaway account.
// Started and awaited until it greets; stopped by its process id. Its debug log
// (each command received and each reply) tells what the program sent.

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QString>
#include <QTcpSocket>
#include <QTest>

#include <signal.h>
#include <sys/types.h>

class FtpServer {
public:
    static constexpr const char* user = "breeder";
    static constexpr const char* password = "tHr0waway-Pw";

    // `root` is served; it holds "archive/" when the test has seeded it.
    explicit FtpServer(const QString& root) : root_(root) {}

    // Caps what the server sends on a data connection, bytes a second (0 = no
    // cap); set before start(). A test that stops the server mid-download needs
    // it: uncapped, a file of a few megabytes fits whole into the loopback
    // buffers before the server can be stopped.
    void setSendLimit(qint64 bytesPerSecond) { sendLimit_ = bytesPerSecond; }
    // Uploads that break off as they do on real servers; set before start().
    // The server closes an upload's data connection once it has received this
    // many bytes, replying 426 (0 = never).
    void setDropAfter(qint64 bytes) { dropAfter_ = bytes; }
    // A stored file holds at most this many bytes (-1 = no limit), also over
    // TLS. A write past it fails as on a full disk (426 with the system's reason), or, when
    // `quiet`, is lost while the server still replies that the transfer is
    // complete.
    void setRoom(qint64 bytes, bool quiet = false)
    {
        room_ = bytes;
        quietRoom_ = quiet;
    }
    // Commands the server answers as unknown (500), as servers without them do.
    void setUnknownCommands(const QStringList& commands) { unknown_ = commands; }
    // Server rules, set before start(): names beginning with a dot refused
    // (553, as pure-ftpd -x does), and a rename onto an existing name refused
    // (553).
    void setRefuseDotNames(bool refuse) { refuseDotNames_ = refuse; }
    void setRefuseRenameOntoExisting(bool refuse) { refuseRenameOver_ = refuse; }
    // A fault at the `count`th command that changes a file (STOR, RNFR, RNTO,
    // DELE; 0 = none), set before start(): refused (550), or the server gone
    // before it acts, its files left as they were between the steps. Or the
    // command done (or refused by the rules) and its final reply never sent:
    // the server then closes the connection (Cut), says nothing until the
    // client goes (Hold: the log holds "fault hold" from then on, the moment
    // for a test to raise its Stop), or is gone (VanishAfter). Or the command
    // done and answered, and the server gone right after, taking no new
    // connection (DieAfter). Or the command taken and never answered at all,
    // not even with a first "150" (Mute): the file it names is made empty,
    // as servers that open the file before they answer do.
    enum class Fault { Refuse, Vanish, Cut, Hold, VanishAfter, DieAfter, Mute };
    void setFaultAt(int count, Fault fault)
    {
        faultAt_ = count;
        fault_ = fault;
    }
    // A write past the room above answered as pure-ftpd does, in three lines
    // ("451-Error during write to file", "451-Transfer aborted" and its
    // timing in "451 ..."); set before start(). The reply waits until the
    // client has sent all its data (the rest is dropped): one that closes the
    // data connection at once resets it under a client still sending, which
    // then never reads the reply, and whether it is still sending depends on
    // the machine's speed.
    void setFullDiskInLines(bool inLines) { fullDiskInLines_ = inLines; }
    // Every refusal of a command that changes a file (STOR, RNFR, RNTO,
    // DELE: the server's own, its rules' and the injected fault's) given in
    // three lines, its reason first: "550-<reason>", "550-Refused by the
    // test server" and "550 0.001 seconds (measured here)"; set before start().
    void setRefusalsInLines(bool inLines) { refusalsInLines_ = inLines; }
    static constexpr const char* refusalSecondLine = "Refused by the test server";
    static constexpr const char* refusalLastLine = "0.001 seconds (measured here)";
    // The account may read and list but not store, rename or delete (550
    // "Not enough privileges."); set before start().
    void setReadOnly(bool readOnly) { readOnly_ = readOnly; }
    // The password answered with this reply instead of the login ("553
    // Account suspended."; empty: logins as usual); set before start().
    void setLoginRefusal(const QString& reply) { loginRefusal_ = reply; }
    // Explicit TLS (AUTH TLS) with this certificate and key (PEM files); set
    // before start(). Without, the server refuses AUTH. No send cap with TLS.
    void setCertificate(const QString& certificateFile, const QString& keyFile)
    {
        certificate_ = certificateFile;
        key_ = keyFile;
    }
    ~FtpServer() { stop(); }
    FtpServer(const FtpServer&) = delete;
    FtpServer& operator=(const FtpServer&) = delete;

    // Starts the server and waits until it accepts logins. The first start
    // lets the server take a free port itself, so that nothing else can take
    // it in between; a restart keeps the port, so the addresses a test stored
    // stay valid.
    [[nodiscard]] bool start()
    {
        process_.setProcessChannelMode(QProcess::MergedChannels);
        // A file, read whenever asked, with no event loop needed.
        process_.setStandardOutputFile(logPath());
        process_.start(QStringLiteral("/usr/bin/python3"),
                       {QStringLiteral("-c"), QLatin1String(serverScript), QString::number(port_), QLatin1String(user),
                        QLatin1String(password), root_, QString::number(sendLimit_), QString::number(dropAfter_),
                        QString::number(room_), QString::number(quietRoom_ ? 1 : 0), unknown_.join(QLatin1Char(',')),
                        certificate_, key_, QString::number(refuseDotNames_ ? 1 : 0),
                        QString::number(refuseRenameOver_ ? 1 : 0), QString::number(faultAt_), faultName(fault_),
                        QString::number(fullDiskInLines_ ? 1 : 0), QString::number(readOnly_ ? 1 : 0),
                        QString::number(refusalsInLines_ ? 1 : 0), loginRefusal_});
        if (!process_.waitForStarted(10000)) return false;
        for (int attempt = 0; attempt < 200; ++attempt) {
            if (port_ == 0) port_ = listeningPort();
            if (port_ != 0 && greets()) return true;
            if (process_.state() != QProcess::Running) return false;
            QTest::qWait(50);
        }
        return false;
    }

    // Ends the server by its process id and waits for it.
    void stop()
    {
        if (process_.state() == QProcess::NotRunning) return;
        ::kill(static_cast<pid_t>(process_.processId()), SIGKILL);
        process_.waitForFinished(5000);
    }

    QString address() const { return QStringLiteral("127.0.0.1:%1").arg(port_); }
    quint16 port() const { return port_; }
    QString root() const { return root_; }

    // What the server has logged so far.
    QString log() const
    {
        QFile file(logPath());
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }
    // The logged lines holding `text`, in order.
    QStringList logLines(const QString& text) const
    {
        QStringList lines;
        for (const QString& line : log().split(QLatin1Char('\n')))
            if (line.contains(text)) lines << line;
        return lines;
    }

private:
    // pyftpdlib's own command line, plus the send cap it lacks and the upload
    // faults above: arguments are port (0: any free one), user, password,
    // served folder, cap, drop-after, room, quiet, unknown commands (joined
    // by ","), certificate and key files (empty: no TLS), dot names refused,
    // renames onto existing names refused, the faulty command's count and its
    // fault, the full disk's reply in lines, the account read-only, refusals
    // in lines, the reply that refuses the login (empty: none). Logs
    // the port it listens on, then each command and reply.
    static constexpr const char* serverScript = R"py(import errno, logging, os, sys
from pyftpdlib.authorizers import DummyAuthorizer
from pyftpdlib.handlers import DTPHandler, FTPHandler, ThrottledDTPHandler
from pyftpdlib.log import config_logging, logger
from pyftpdlib.servers import FTPServer
port, user, password, root, cap, drop, room, quiet, unknown, certificate, key = sys.argv[1:12]
nodots, norenameover, faultat, fault = sys.argv[12] == "1", sys.argv[13] == "1", int(sys.argv[14]), sys.argv[15]
fulldisklines, readonly, refusallines = sys.argv[16] == "1", sys.argv[17] == "1", sys.argv[18] == "1"
loginrefusal = sys.argv[19]
drop, room, quiet = int(drop), int(room), quiet == "1"
config_logging(level=logging.DEBUG)
authorizer = DummyAuthorizer()
authorizer.add_user(user, password, root, perm="elr" if readonly else "elradfmwMT")
handler = FTPHandler
base = DTPHandler
if certificate:
    from pyftpdlib.handlers import TLS_DTPHandler, TLS_FTPHandler

    class EarlyTlsDTPHandler(TLS_DTPHandler):
        """A data connection whose TLS handshake comes before the command
        that uses it, as libcurl does it: pyftpdlib would close it."""
        def readable(self):
            if not self._initialized and not self.receive:
                return self._ssl_want_read or self._ssl_accepting
            return super().readable()

    handler = TLS_FTPHandler
    handler.certfile = certificate
    handler.keyfile = key
    base = EarlyTlsDTPHandler
handler.authorizer = authorizer
handler.proto_cmds = {k: v for k, v in handler.proto_cmds.items() if k not in unknown.split(",")}
if int(cap) > 0 and not certificate:
    ThrottledDTPHandler.write_limit = int(cap)
    base = ThrottledDTPHandler

full = [False] # a write found no room

class Cramped:
    """A stored file with no room past `room` bytes."""
    def __init__(self, file):
        self.file = file
    def write(self, data):
        left = max(0, room - self.file.tell())
        if len(data) <= left:
            return self.file.write(data)
        self.file.write(data[:left])
        if quiet:
            return len(data)
        if fulldisklines:
            # The rest read and dropped: the reply comes once the data has all come.
            full[0] = True
            return len(data)
        full[0] = True
        raise OSError(errno.ENOSPC, os.strerror(errno.ENOSPC))
    def __getattr__(self, name):
        return getattr(self.file, name)

class CrampedDTPHandler(base):
    def enable_receiving(self, type, cmd):
        if room >= 0:
            self.file_obj = Cramped(self.file_obj)
        base.enable_receiving(self, type, cmd)

class TlsCrampedDTPHandler(CrampedDTPHandler):
    """Over TLS a full disk is answered at once on the control connection
    and the data connection dropped without TLS's goodbye, as servers that
    give up on a transfer do."""
    def handle_error(self):
        if not full[0]:
            return CrampedDTPHandler.handle_error(self)
        channel = self.cmd_channel
        self._resp = None
        self.file_obj.close() # what it took stays stored
        channel.respond("426 No space left on device; transfer aborted.")
        try:
            self.socket.close()
        except OSError:
            pass
        self.del_channel()
        channel.data_channel = None

class FaultyDTPHandler(CrampedDTPHandler):
    def handle_read(self):
        base.handle_read(self)
        if drop > 0 and self.receive and not self._closed and self.tot_bytes_received >= drop:
            self._resp = ("426 Connection closed; transfer aborted.", logger.warning)
            self.close()
    handle_read_event = handle_read

# The dropped upload is for plain data connections only (TLS reads its own
# way); the room holds for both.
handler.dtp_handler = TlsCrampedDTPHandler if certificate else FaultyDTPHandler

changing = ("STOR", "RNFR", "RNTO", "DELE")
seen = [0]

class RuledHandler(handler):
    withheld = None # the fault that takes the next final reply
    def refuse(self, line, reply):
        self.logline("<- %s" % line)
        self.respond(reply)
    def respond(self, resp, logfun=logger.debug):
        if self.withheld and not resp.startswith("1"):
            kind, self.withheld = self.withheld, None
            self.logline("fault %s, withheld: %s" % (kind, resp))
            if kind == "vanishafter":
                os._exit(1)
            if kind == "dieafter":
                handler.respond(self, resp, logfun)
                self.server.close() # no new connection from here on
                self.ioloop.call_later(1, os._exit, 1)
                return
            if kind == "cut":
                # Once the step that answers has unwound.
                self.ioloop.call_later(0, self.close)
            return
        if fulldisklines and resp[:4] in ("426 ", "226 ") and full[0]:
            full[0] = False
            resp = ("451-Error during write to file\r\n451-Transfer aborted\r\n"
                    "451 0.007 seconds (measured here), 213.92 Mbytes per second")
        elif refusallines and self.answeringChange and resp[:1] in "45" and resp[3:4] == " ":
            code = resp[:3]
            resp = "%s-%s\r\n%s-Refused by the test server\r\n%s 0.001 seconds (measured here)" % (
                code, resp[4:], code, code)
        return handler.respond(self, resp, logfun)
    answeringChange = False # the command now answered changes a file
    def pre_process_command(self, line, cmd, arg):
        self.answeringChange = cmd in changing
        if loginrefusal and cmd == "PASS":
            return self.refuse("PASS ******", loginrefusal)
        if self.authenticated and cmd in changing:
            seen[0] += 1
            if seen[0] == faultat:
                if fault == "vanish":
                    os._exit(1)
                if fault == "refuse":
                    return self.refuse(line, "550 Fault injected.")
                if fault == "mute":
                    self.logline("<- %s" % line)
                    open(self.fs.ftp2fs(arg), "wb").close()
                    self.logline("fault mute")
                    return
                self.withheld = fault
            name = arg.rstrip("/").split("/")[-1]
            if nodots and name.startswith("."):
                return self.refuse(line, "553 Prohibited file name: %s" % name)
            if norenameover and cmd == "RNTO" and os.path.exists(self.fs.ftp2fs(arg)):
                return self.refuse(line, "553 Rename refused: %s exists." % name)
        return handler.pre_process_command(self, line, cmd, arg)

server = FTPServer(("127.0.0.1", int(port)), RuledHandler)
print("listening on port %d" % server.address[1], flush=True)
server.serve_forever()
)py";

    static QString faultName(Fault fault)
    {
        switch (fault) {
        case Fault::Refuse: return QStringLiteral("refuse");
        case Fault::Vanish: return QStringLiteral("vanish");
        case Fault::Cut: return QStringLiteral("cut");
        case Fault::Hold: return QStringLiteral("hold");
        case Fault::VanishAfter: return QStringLiteral("vanishafter");
        case Fault::DieAfter: return QStringLiteral("dieafter");
        case Fault::Mute: return QStringLiteral("mute");
        }
        return {};
    }

    // Beside the served folder, not in it.
    QString logPath() const { return root_ + QStringLiteral(".log"); }

    // The port the server logged once it was listening; 0 before that.
    quint16 listeningPort() const
    {
        static const QString prefix = QStringLiteral("listening on port ");
        for (const QString& line : logLines(prefix))
            if (line.startsWith(prefix)) return line.mid(prefix.size()).trimmed().toUShort();
        return 0;
    }

    bool greets() const
    {
        QTcpSocket socket;
        socket.connectToHost(QHostAddress::LocalHost, port_);
        if (!socket.waitForConnected(200)) return false;
        return socket.waitForReadyRead(1000) && socket.readAll().startsWith("220");
    }

    QString root_;
    quint16 port_ = 0;
    qint64 sendLimit_ = 0;
    qint64 dropAfter_ = 0;
    qint64 room_ = -1;
    bool quietRoom_ = false;
    QStringList unknown_;
    QString certificate_;
    QString key_;
    bool refuseDotNames_ = false;
    bool refuseRenameOver_ = false;
    int faultAt_ = 0;
    Fault fault_ = Fault::Refuse;
    bool fullDiskInLines_ = false;
    bool refusalsInLines_ = false;
    bool readOnly_ = false;
    QString loginRefusal_;
    QProcess process_;
};
