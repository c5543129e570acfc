"""Plays the examples with the real program over a sample company, on SQLite and, when PLOV_TEST_POSTGRES is set, on
PostgreSQL, and requires the same output from both.

    runner.py BUILD make-sample | drop-sample | play EXAMPLE | restrict EXAMPLE | check-coverage EXAMPLE...

`restrict` plays an example for a user who may not see some employees, and requires the same output as from a company
that never had them.

An example with the line "# needs: smtp" gets a mail server on loopback, and must send it a mail.
"""

import contextlib
import difflib
import hashlib
import os
import re
import shutil
import sqlite3
import subprocess
import sys
import urllib.parse
import zipfile
from pathlib import Path

BUILD = Path(sys.argv[1]).resolve()
SAMPLE = BUILD / "examples" / "sample"
SERVER = os.environ.get("PLOV_TEST_POSTGRES")
DATABASES = ["sqlite", "postgres"] if SERVER else ["sqlite"]
NO_DATA = "No hay datos para imprimir"

# The sample's rows name its files by absolute path. Through this one, every run finds its own copy of them, and
# prints the same paths as any other.
HERE = "/proc/self/cwd"


HIDDEN = "EMP.EMPLEADO LIKE '%4' OR EMP.EMPLEADO LIKE '%7'"


def psql(statement, address=SERVER):
    command = ["psql", address, "-XqAt", "-c", "SET client_min_messages = warning", "-c", statement]
    return subprocess.run(command, check=True, stdout=subprocess.PIPE, text=True).stdout.strip()


def database_name(folder):
    return "plov_example_" + hashlib.sha256(bytes(folder)).hexdigest()[:16]


def drop_database(folder):
    psql(f"DROP DATABASE IF EXISTS {database_name(folder)} WITH (FORCE)")


def create_database(folder, template="template1"):
    drop_database(folder)
    psql(f"CREATE DATABASE {database_name(folder)} TEMPLATE {template}")


def address_of(folder):
    return urllib.parse.urlsplit(SERVER)._replace(path="/" + database_name(folder)).geturl()


def execute(folder, statements):
    if folder.name == "postgres":
        psql(statements, address_of(folder))
    else:
        with contextlib.closing(sqlite3.connect(folder / "sample.db")) as connection:
            connection.executescript(statements)


def literal(text):
    return "'" + text.replace("'", "''") + "'"


def plov(folder, *arguments):
    """Runs the program in a folder named after its database."""
    database = address_of(folder) if folder.name == "postgres" else "sample.db"
    environment = {**os.environ, "XDG_DATA_HOME": f"{HERE}/data"}
    with open(folder / "transcript.txt", "w") as transcript:
        command = [BUILD / "plov", *arguments, "--db", database]
        status = subprocess.run(command, cwd=folder, env=environment, stdout=transcript).returncode
    if status != 0:
        sys.exit(f"plov ended with {status} in {folder}, after:\n" + "\n".join(events(folder)[-15:]))


def events(folder):
    return (folder / "transcript.txt").read_text().splitlines()


def user():
    """The same on both databases, since reports and logs print it."""
    return psql("SELECT session_user") if SERVER else "plov"


def make_sample():
    shutil.rmtree(SAMPLE, ignore_errors=True)
    for database in DATABASES:
        (SAMPLE / database).mkdir(parents=True)
        if database == "postgres":
            create_database(SAMPLE / database)
        plov(SAMPLE / database, "init", "--sample", "200")
    login = subprocess.check_output(["id", "-un"], text=True).strip()
    execute(SAMPLE / "sqlite", f"UPDATE USR SET USUARIO = {literal(user())} WHERE USUARIO = {literal(login)}")


def drop_sample():
    if SERVER:
        drop_database(SAMPLE / "postgres")


def results_of(example):
    return BUILD / "examples" / Path(example).parent.name / Path(example).stem


@contextlib.contextmanager
def mail_server(folder):
    """What it receives stays in the folder, and so is compared like any other output."""
    settings = folder / "data" / "plov" / "PLOV.INI"
    settings.parent.mkdir(parents=True, exist_ok=True)
    command = [sys.executable, Path(__file__).parents[1] / "outputs" / "smtp_server.py", folder]
    with subprocess.Popen(command, stdout=subprocess.PIPE) as server:
        port = int(server.stdout.readline())
        settings.write_text(f"[Correo]\nServidor=smtp://127.0.0.1:{port}\nRemitente=nomina@example.com\n")
        yield
    settings.unlink()
    if not (folder / "mail.txt").exists():
        sys.exit(f"No mail arrived in {folder}")


def play_on(folder, example, change=""):
    shutil.copytree(SAMPLE / folder.name, folder)
    arguments = ["play", example, "--today", "2024-12-31", "--out", f"{HERE}/out"]
    with contextlib.ExitStack() as afterwards:
        if folder.name == "postgres":
            create_database(folder, template=database_name(SAMPLE / "postgres"))
            afterwards.callback(drop_database, folder)
        else:
            arguments += ["--user", user()]
            afterwards.callback((folder / "sample.db").unlink)
        if change:
            execute(folder, change)
        if "# needs: smtp" in Path(example).read_text().splitlines():
            afterwards.enter_context(mail_server(folder))
        plov(folder, *arguments)


def content(file):
    """What must be the same from run to run, as lines."""
    if file.suffix.lower() == ".pdf":
        data = subprocess.check_output(["pdftotext", "-layout", file, "-"])
    elif file.suffix.lower() in (".xlsx", ".docx"):
        with zipfile.ZipFile(file) as archive:
            parts = [name for name in sorted(archive.namelist()) if not name.startswith("docProps/")]
            data = b"".join(archive.read(name) for name in parts).replace(b"><", b">\n<")
    else:
        data = file.read_bytes()
    return data.decode("latin-1").split("\n")


def differences(first, second):
    names = {file.relative_to(folder) for folder in (first, second) for file in folder.rglob("*") if file.is_file()}
    for name in sorted(names):
        if not (first / name).exists() or not (second / name).exists():
            yield f"{name} was written on one database only"
        elif (one := content(first / name)) != (other := content(second / name)):
            lines = difflib.unified_diff(one, other, str(first / name), str(second / name), lineterm="", n=1)
            yield "\n".join(ascii(line[:250])[1:-1] for line in list(lines)[:20])


def play(example):
    comments = [line for line in Path(example).read_text().splitlines() if line.lstrip().startswith("#")]
    results = results_of(example)
    shutil.rmtree(results, ignore_errors=True)
    for database in DATABASES:
        play_on(results / database, example)
        if any(NO_DATA in event for event in events(results / database)) and NO_DATA not in " ".join(comments):
            sys.exit(f'"{NO_DATA}" on {database}, and no comment in the script says that this is expected')
    if SERVER and (found := list(differences(results / "sqlite", results / "postgres"))):
        sys.exit("The databases differ:\n" + "\n".join(found))


def removal_of_hidden():
    """Deletes the hidden employees from every table that names a person."""
    links = {"EMPLEADO": "EMPLEADO", "CODIGOENTIDAD": "EMPLEADO", "DOCTO_IDENT": "DOCTO_IDENT"}
    with contextlib.closing(sqlite3.connect(SAMPLE / "sqlite" / "sample.db")) as connection:
        fields = set(connection.execute("SELECT ARCHIVO, CAMPO FROM VRH WHERE ARCHIVO <> 'EMP'"))
    statements = [f"DELETE FROM {table} WHERE {field} IN (SELECT {links[field]} FROM EMP WHERE {HIDDEN})"
                  for table, field in fields if field in links]
    return ";".join(statements + [f"DELETE FROM EMP WHERE {HIDDEN}"])


def restrict(example):
    results = Path(f"{results_of(example)}.restricted")
    shutil.rmtree(results, ignore_errors=True)
    restricted, removed = results / "restricted" / DATABASES[-1], results / "removed" / "sqlite"
    visible = literal(f"NOT ({HIDDEN})")
    play_on(restricted, example, f"INSERT INTO FSV (USUARIO, TABLA, FILTRO) VALUES ({literal(user())}, 'EMP', {visible})")
    play_on(removed, example, removal_of_hidden())
    if found := list(differences(restricted / "out", removed / "out")):
        sys.exit("Hidden employees change the output:\n" + "\n".join(found))


def check_coverage(*examples):
    symbols = subprocess.check_output(["nm", "--dynamic", "--defined-only", BUILD / "libplov.so"], text=True)
    exported = {":".join(name) for name in re.findall(r" T (PLOV|GRAV|VEK)_(\w+)", symbols)}
    seen = {event.upper() for example in examples for event in events(results_of(example) / "sqlite")}
    if not exported:
        sys.exit("libplov.so exports no procedure")
    if missing := sorted(name for name in exported if f"enter {name}".upper() not in seen):
        sys.exit("No example enters " + ", ".join(missing))


COMMANDS = {"make-sample": make_sample, "drop-sample": drop_sample, "play": play, "restrict": restrict,
            "check-coverage": check_coverage}
COMMANDS[sys.argv[2]](*sys.argv[3:])
