; The Windows installer: per-user by default, for all users when chosen; built by scripts/windows.
; makensis -DVERSION=... -DSTAGE=<the zip's folder> -DUNINSTALL_LIST=<Delete lines> -DSIZE_KB=...
; -DLICENSE_FILE=... -DICON=... -DOUTFILE=...
; Silent install for scripts: /S, with /AllUsers or /CurrentUser (the default), /ASSOCIATE=0|1
; (open .nfo files with Quorvane, 1 unless given) and /PATH=0|1 (the programs' folder on the
; user's PATH, 0 unless given); /D=FOLDER last for another folder.
; The programs are x64 only, and so is the installer (Wine without 32-bit support runs it too).
Target amd64-unicode
SetCompressor /SOLID lzma

!define APP_NAME "Quorvane"
!define PUBLISHER "Quorvane's developers"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Quorvane"
!define PROG_ID "Quorvane.nfo"

!define MULTIUSER_EXECUTIONLEVEL Highest
!define MULTIUSER_MUI
!define MULTIUSER_INSTALLMODE_COMMANDLINE
!define MULTIUSER_INSTALLMODE_DEFAULT_CURRENTUSER
!define MULTIUSER_USE_PROGRAMFILES64
!define MULTIUSER_INSTALLMODE_INSTDIR "Quorvane"
; An upgrade goes where the earlier copy is.
!define MULTIUSER_INSTALLMODE_INSTDIR_REGISTRY_KEY "${UNINSTALL_KEY}"
!define MULTIUSER_INSTALLMODE_INSTDIR_REGISTRY_VALUENAME "InstallLocation"
!include MultiUser.nsh
!include MUI2.nsh
!include FileFunc.nsh
!include LogicLib.nsh
!include Sections.nsh
!include StrFunc.nsh
!include WinMessages.nsh
${UnStrRep}

Name "${APP_NAME} ${VERSION}"
OutFile "${OUTFILE}"
BrandingText "${APP_NAME} ${VERSION}"
VIProductVersion "${VERSION}.0"
VIAddVersionKey "ProductName" "${APP_NAME}"
VIAddVersionKey "ProductVersion" "${VERSION}"
VIAddVersionKey "FileVersion" "${VERSION}"
VIAddVersionKey "FileDescription" "${APP_NAME} installer"
VIAddVersionKey "LegalCopyright" "GNU General Public License, version 3 or later"

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_COMPONENTSPAGE_NODESC
!insertmacro MUI_PAGE_LICENSE "${LICENSE_FILE}"
!insertmacro MULTIUSER_PAGE_INSTALLMODE
!insertmacro MUI_PAGE_COMPONENTS
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!define MUI_FINISHPAGE_RUN "$INSTDIR\quorvane.exe"
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "English"

Var Associate
Var AddToPath

Section "Quorvane" SecProgram
  SectionIn RO
  SetOutPath "$INSTDIR"
  ; An installed copy keeps its settings in %APPDATA%\Quorvane, so it has no portable marker.
  File /r /x portable.txt "${STAGE}\*"
  WriteUninstaller "$INSTDIR\uninstall.exe"
  CreateShortCut "$SMPROGRAMS\Quorvane.lnk" "$INSTDIR\quorvane.exe"

  WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayName" "${APP_NAME}"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "Publisher" "${PUBLISHER}"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\quorvane.exe,0"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe" /$MultiUser.InstallMode'
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /$MultiUser.InstallMode /S'
  WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "EstimatedSize" ${SIZE_KB}
  WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "NoRepair" 1
SectionEnd

Section "Open .nfo files with Quorvane" SecAssociate
  WriteRegStr SHCTX "Software\Classes\${PROG_ID}" "" "NFO file (GRFCodec text)"
  WriteRegStr SHCTX "Software\Classes\${PROG_ID}\DefaultIcon" "" "$INSTDIR\quorvane.exe,0"
  WriteRegStr SHCTX "Software\Classes\${PROG_ID}\shell\open" "" "Open with Quorvane"
  WriteRegStr SHCTX "Software\Classes\${PROG_ID}\shell\open\command" "" '"$INSTDIR\quorvane.exe" "%1"'
  WriteRegStr SHCTX "Software\Classes\.nfo\OpenWithProgids" "${PROG_ID}" ""
  ; .nfo is taken only where no other program has it (Windows' System Information often does).
  ReadRegStr $0 SHCTX "Software\Classes\.nfo" ""
  ${If} $0 == ""
    WriteRegStr SHCTX "Software\Classes\.nfo" "" "${PROG_ID}"
  ${EndIf}
  WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "Associated" 1
  System::Call 'shell32::SHChangeNotify(i 0x08000000, i 0, p 0, p 0)'
SectionEnd

Section /o "Add the programs' folder to my PATH (quorvane-cli in cmd.exe)" SecPath
  ; A PATH longer than NSIS can hold (ReadRegStr fails on it, or cuts it) is left alone.
  ClearErrors
  ReadRegStr $0 HKCU "Environment" "Path"
  ${If} ${Errors}
    StrCpy $3 0
    ${Do}
      EnumRegValue $4 HKCU "Environment" $3
      ${If} $4 == "Path"
        DetailPrint "Your PATH is too long to change here; add $INSTDIR to it by hand."
        Goto done
      ${EndIf}
      IntOp $3 $3 + 1
    ${LoopUntil} $4 == ""
  ${EndIf}
  StrLen $1 $0
  IntOp $3 ${NSIS_MAX_STRLEN} - 1
  ${If} $1 >= $3
    DetailPrint "Your PATH is too long to change here; add $INSTDIR to it by hand."
    Goto done
  ${EndIf}
  ${StrStr} $2 ";$0;" ";$INSTDIR;"
  ${If} $2 == ""
    ${If} $0 == ""
      StrCpy $0 "$INSTDIR"
    ${Else}
      StrCpy $0 "$0;$INSTDIR"
    ${EndIf}
    WriteRegExpandStr HKCU "Environment" "Path" "$0"
    WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "AddedToPath" 1
    SendMessage ${HWND_BROADCAST} ${WM_SETTINGCHANGE} 0 "STR:Environment" /TIMEOUT=5000
  ${EndIf}
  done:
SectionEnd

Function .onInit
  !insertmacro MULTIUSER_INIT
  ${GetParameters} $R0
  ClearErrors
  ${GetOptions} $R0 "/ASSOCIATE=" $Associate
  ${IfNot} ${Errors}
    ${If} $Associate == 0
      !insertmacro UnselectSection ${SecAssociate}
    ${Else}
      !insertmacro SelectSection ${SecAssociate}
    ${EndIf}
  ${EndIf}
  ClearErrors
  ${GetOptions} $R0 "/PATH=" $AddToPath
  ${IfNot} ${Errors}
    ${If} $AddToPath == 1
      !insertmacro SelectSection ${SecPath}
    ${Else}
      !insertmacro UnselectSection ${SecPath}
    ${EndIf}
  ${EndIf}
FunctionEnd

Function un.onInit
  !insertmacro MULTIUSER_UNINIT
FunctionEnd

Section "Uninstall"
  ; Only the files the installer put there: anything else in the folder stays, as do the
  ; settings in %APPDATA%\Quorvane and the user's NFO files and GRFs.
  !include "${UNINSTALL_LIST}"
  Delete "$INSTDIR\uninstall.exe"
  RMDir "$INSTDIR"
  Delete "$SMPROGRAMS\Quorvane.lnk"

  ReadRegDWORD $0 SHCTX "${UNINSTALL_KEY}" "Associated"
  ${If} $0 == 1
    ReadRegStr $1 SHCTX "Software\Classes\.nfo" ""
    ${If} $1 == "${PROG_ID}"
      DeleteRegValue SHCTX "Software\Classes\.nfo" ""
    ${EndIf}
    DeleteRegValue SHCTX "Software\Classes\.nfo\OpenWithProgids" "${PROG_ID}"
    DeleteRegKey /ifempty SHCTX "Software\Classes\.nfo\OpenWithProgids"
    DeleteRegKey /ifempty SHCTX "Software\Classes\.nfo"
    DeleteRegKey SHCTX "Software\Classes\${PROG_ID}"
    System::Call 'shell32::SHChangeNotify(i 0x08000000, i 0, p 0, p 0)'
  ${EndIf}

  ReadRegDWORD $0 SHCTX "${UNINSTALL_KEY}" "AddedToPath"
  ${If} $0 == 1
    ClearErrors
    ReadRegStr $1 HKCU "Environment" "Path"
    StrLen $2 $1
    IntOp $3 ${NSIS_MAX_STRLEN} - 1
    ${IfNot} ${Errors}
    ${AndIf} $2 < $3
      ${UnStrRep} $1 ";$1;" ";$INSTDIR;" ";"
      ; Back without the separators added around it.
      StrCpy $1 $1 "" 1
      StrCpy $1 $1 -1
      WriteRegExpandStr HKCU "Environment" "Path" "$1"
      SendMessage ${HWND_BROADCAST} ${WM_SETTINGCHANGE} 0 "STR:Environment" /TIMEOUT=5000
    ${EndIf}
  ${EndIf}

  DeleteRegKey SHCTX "${UNINSTALL_KEY}"
SectionEnd
