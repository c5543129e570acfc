"""A mail server on loopback. Prints its port, and ends when nobody reads its output any more.

    smtp_server.py FOLDER [tls]

Each mail is described in FOLDER/mail.txt, and its attachment saved beside it. It refuses the mailbox "nadie" and takes
the password "secreto", even in the clear. With "tls" it offers STARTTLS under FOLDER/certificate.pem, which it makes.
"""
import asyncio
import email
import email.policy
import logging
import pathlib
import select
import ssl
import subprocess
import sys

from aiosmtpd.smtp import SMTP, AuthResult

folder = pathlib.Path(sys.argv[1])


def note(line):
    with (folder / "mail.txt").open("a", encoding="utf-8") as notes:
        print(line, file=notes)


class Mailbox:
    async def handle_RCPT(self, server, session, envelope, address, options):
        if address.startswith("nadie@"):
            return "550 No such user"
        envelope.rcpt_tos.append(address)
        return "250 OK"

    async def handle_DATA(self, server, session, envelope):
        mail = email.message_from_bytes(envelope.content, policy=email.policy.strict)
        note(f"from {envelope.mail_from} to {' '.join(envelope.rcpt_tos)}")
        note(f"subject {mail['Subject']}")
        for part in mail.iter_attachments():
            note(f"attachment {part.get_content_type()} {part.get_filename()}")
            (folder / part.get_filename()).write_bytes(part.get_content())
        return "250 OK"


def log_in(server, session, envelope, mechanism, login):
    note(f"login {login.login.decode()}")
    return AuthResult(success=login.password == b"secreto", handled=False)


def tls_context():
    certificate, key = folder / "certificate.pem", folder / "key.pem"
    request = "openssl req -x509 -newkey ed25519 -nodes -subj /CN=test -addext subjectAltName=IP:127.0.0.1"
    subprocess.run([*request.split(), "-out", certificate, "-keyout", key], check=True, capture_output=True)
    context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
    context.load_cert_chain(certificate, key)
    return context


async def serve():
    tls = tls_context() if "tls" in sys.argv[2:] else None
    server = await asyncio.get_running_loop().create_server(
        lambda: SMTP(Mailbox(), hostname="test", tls_context=tls, authenticator=log_in, auth_require_tls=False),
        "127.0.0.1", 0)
    print(server.sockets[0].getsockname()[1], flush=True)
    reader_gone = select.poll()
    reader_gone.register(sys.stdout, select.POLLERR)
    await asyncio.to_thread(reader_gone.poll)


logging.disable()
asyncio.run(serve())
