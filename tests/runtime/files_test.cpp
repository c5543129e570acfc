/*
 * Exercises paths, file writing, reserved names and INI settings, mostly on a real temporary
 * folder, because what counts is what remains on disk. Faults surface as Failure exceptions whose
 * message carries the path and a Spanish reason.
 */
#include "runtime/files.h"
#include "runtime/settings.h"

#include <gmock/gmock.h>

namespace plov {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::ThrowsMessage;

TEST(Files, PathsTakeEitherSlash) {
    EXPECT_EQ(resolvePath("/work", "informes\\enero/a.txt  "), "/work/informes/enero/a.txt");
    EXPECT_EQ(resolvePath("/work", "\\datos\\a.txt"), "/datos/a.txt");
}

TEST(Files, ALineForOtherProgramsIsOneLineOfWindows1252) {
    const TemporaryFolder folder;
    OutputFile file{folder.path() / "a.vut"};
    file.writeLine("Peña\r\nRuiz");
    file.close();
    // The carriage return and the line feed each become a space, and ñ becomes the single byte F1.
    // The literal is split because the a would otherwise be read as one more digit of the hex
    // escape.
    EXPECT_EQ(readFile(file.path()), "Pe\xF1"
                                     "a  Ruiz\r\n");
}

TEST(Files, AFaultNamesThePathAndTheReason) {
    const TemporaryFolder folder;
    const Path lost = folder.path() / "no" / "a.txt";
    const auto tells = [](const Path& path, const char* reason) {
        return ThrowsMessage<Failure>(AllOf(HasSubstr(path.string()), HasSubstr(reason)));
    };
    EXPECT_THAT([&] { writeFile(lost, "x"); }, tells(lost, "no existe"));
    EXPECT_THAT([&] { readFile(folder.path()); }, tells(folder.path(), "es una carpeta"));
    // On Linux every write to /dev/full fails with ENOSPC, so a full disk is tested without
    // filling one.
    EXPECT_THAT([] { writeFile("/dev/full", "x"); }, tells("/dev/full", "no queda espacio"));
}

TEST(Files, AFailedReplacementLeavesTheEarlierFileAndNothingElse) {
    const TemporaryFolder folder;
    const Path path = folder.path() / "a.txt";
    writeFile(path, "antes");
    const auto failHalfWay = [](const Path& temporary) {
        writeFile(temporary, "a medias");
        throw fileFailure("escribir", temporary, ENOSPC);
    };
    // The failure is raised for the temporary path, but the message must name the final one.
    EXPECT_THAT([&] { replaceFile(path, failHalfWay); }, ThrowsMessage<Failure>(HasSubstr(path.string())));
    EXPECT_EQ(readFile(path), "antes");
    // A single entry means that the temporary file was removed as well.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator{folder.path()}, {}), 1);
}

TEST(Files, AReservedNameIsFreeAgainOnlyAfterItsHolderEnds) {
    const TemporaryFolder folder;
    const auto reserve = [&] { return ReservedFile{folder.path() / "new", "log", ".txt"}; };
    {
        // While first lives, log-1.txt is taken. The reservation on the next line is a temporary
        // and ends with its statement.
        const ReservedFile first = reserve();
        EXPECT_EQ(reserve().path().filename(), "log-2.txt");
    }
    EXPECT_EQ(reserve().path().filename(), "log-1.txt");
}

TEST(Settings, AnUpdateChangesOneEntryOfOneSection) {
    const TemporaryFolder folder;
    const Path path = folder.path() / "plov.ini";
    writeFile(path, "; nota\r\n[Correo]\r\n Puerto = 25\r\n[Otra]\r\nServidor=a=b\r\n");
    INIClass settings{path};
    EXPECT_EQ(settings.TryFetch("CORREO", "puerto"), "25");
    EXPECT_EQ(settings.TryFetch("Correo", "Servidor"), "");
    EXPECT_EQ(settings.TryFetch("Otra", "Servidor"), "a=b");

    settings.Update("correo", "Puerto", "587");
    // The line break turns into a space, so a value cannot open a section. The new key goes to the
    // end of [Correo], before [Otra].
    settings.Update("Correo", "Servidor", "x\n[Otra]");
    // The changed entry loses the spaces around its key and value, and CRLF line ends become LF.
    EXPECT_EQ(readFile(path), "; nota\n[Correo]\nPuerto=587\nServidor=x [Otra]\n[Otra]\nServidor=a=b\n");
}

TEST(Settings, TheFirstUpdateMakesTheFileAndItsFolder) {
    const TemporaryFolder folder;
    INIClass settings{folder.path() / "new" / "plov.ini"};
    EXPECT_EQ(settings.TryFetch("Correo", "Puerto"), "");
    settings.Update("Correo", "Puerto", "25");
    EXPECT_EQ(settings.TryFetch("Correo", "Puerto"), "25");
}

} // namespace
} // namespace plov
