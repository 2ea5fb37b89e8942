#pragma once
// Process-wide data and the static services of the application: trace log, record database,
// course catalogue, study records, module identity and picture files.
#include "Database.h"

#include <QImage>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

class CKM;
class CTM;
class CFrameMgr;

// Globals built at static initialisation, in this order (destroyed in the reverse order).
extern std::shared_ptr<db::Connection> g_pConnection;  // empty when the record database could not be opened
extern std::string g_strAppPath;                       // application folder, no trailing separator
extern std::string g_strSkin;                          // content folder name, "pf_blue"
extern std::string g_strTitle;                         // product title; the main window's caption contains it
extern std::string g_strUserID;                        // the learner the records are kept for, "default"
extern std::string g_strSessionID;                     // this run's identifier; names the trace file
extern std::vector<CKM*> g_arrKM;                      // subjects of the catalogue (owned)
extern std::vector<CTM*> g_arrTM;                      // every question record in catalogue order (owned)

// Further process-wide values, zero until set.
extern CKM* g_pCurKM;
extern CFrameMgr* g_pCurTM;
extern int g_bNoVideo;
extern int g_bExerRunning;
extern std::unique_ptr<std::mutex> g_csExer;  // exists from start-up step 12 to the start of shut-down
extern int g_nModuleID;

class Globals {
public:
    Globals() = delete;

    // Trace log: one line per call to "<cache>/<skin>/<run id>.txt", closed after every line.
    static void WriteLog(const char* text);
    static void ResetLog(const char* text);
    static std::string LogPath();

    // Record database.
    static void OpenConnection();
    static void CloseConnection();
    // Runs one statement that returns no rows. A failure is not shown to the learner but goes to the trace
    // file, and comes back as false so that no record is marked saved. Values are always bound, never
    // pasted into the statement text.
    static bool ExecSql(const char* sql, const std::vector<db::Value>& params = {});

    // Course catalogue.
    static void LoadKMFromXML();

    // Study records: database when connected, else the text files in the content folder.
    static void loadTMStatus();
    static void saveTMStatus();
    static void loadTestStatus();
    // With a database the exam rows are the record; `evenWithDatabase` writes the file all the same, for
    // an exam whose rows the database refused.
    static void saveTestStatus(bool evenWithDatabase = false);
    static void loadVideoStatus();
    static void saveVideoStatus();
    static void loadFavorites();
    static void saveFavorites();
    // One question's status, written when the question closes: its row, or without the database the
    // status file. True once it is on the disk.
    static bool saveQuestionStatus(CTM& question);
    // Every record, at exit; the database statements in one transaction.
    static void saveAllRecords();
    static void LoadMethodStats(int nTmID);

    // Module identity and picture files.
    static const char* GetModuleName();
    static const char* GetModuleKey();
    static QImage LoadPictureFile(const char* path);

    // Where this copy's files lie; every path the program opens comes from here. The program and its course
    // lie in the application folder (g_strAppPath). Run from its build folder, the program writes beside
    // them as it always has. A copy the package installed, told by the marker file kInstalledMarker beside
    // the executable, never writes there: the user's records, settings and written pages go to the user's
    // data folder, downloads and trace files to the user's cache folder, both made at its first start.
    static constexpr const char* kInstalledMarker = "installed";
    static constexpr const char* kUserFolderName = "pelorin";
    // Takes `folder` as the application folder and chooses the layout by its marker, making an installed
    // copy's user folders; false (and nothing changed) when they cannot be made.
    static bool SetApplicationFolder(const std::string& folder);
    // The folder a copy in `folder` keeps its records and settings in, whether or not it is made yet; empty
    // for an installed copy whose user has no home to keep them in.
    static std::string DataFolderOf(const std::string& folder);
    static bool IsInstalledCopy();
    static std::string DataFolder();   // the application folder, or the installed copy's user data folder
    static std::string CacheFolder();  // the application folder, or the installed copy's user cache folder
    // Where the pages of the content folder are looked for: the data folder's written pages first, then the
    // application folder's shipped ones.
    static std::vector<std::string> PageFolders();

    static std::string ContentPath(const std::string& fileName);      // <app>/<skin>/<fileName>: shipped
    static std::string UserContentPath(const std::string& fileName);  // <data>/<skin>/<fileName>: written
    static std::string AppFilePath(const std::string& relative);       // <app>/<relative>: shipped
    static std::string DataFilePath(const std::string& relative);      // <data>/<relative>: records, settings
    static std::string CacheFilePath(const std::string& relative);     // <cache>/<relative>: downloads, trace
};
