; Clarivex setup: installs the program folder that `cmake --install` lays out.
; Built by tools/package.sh, once for each package:
;   makensis -DVERSION=x.y -DSOURCE_DIR=<program folder> -DOUTFILE=<setup.exe> [-DX86] clarivex.nsi
; Without X86 it is the 64-bit setup (64-bit programs, plus the 32-bit hook
; library and its helper for the 32-bit programs of 64-bit Windows); with
; X86 the setup for 32-bit Windows, XP included, on an x86 stub that runs
; there. The 64-bit setup's stub is 64-bit (so that it runs where the tests
; run): 32-bit Windows refuses it itself, and the x86 setup, started on
; 64-bit Windows, names the 64-bit one.
;
; For all users into Program Files when the installer runs elevated, else for
; the current user into %LOCALAPPDATA%\Programs. /S installs silently, /D=
; picks the folder. The uninstaller keeps the user's settings unless it runs
; with /REMOVESETTINGS (or the box on its page is ticked).

Unicode true
!ifdef X86
  Target x86-unicode
  !define PROGRAM_FILES "$PROGRAMFILES"
!else
  Target amd64-unicode
  !define PROGRAM_FILES "$PROGRAMFILES64"
!endif
SetCompressor /SOLID lzma
RequestExecutionLevel highest

!include LogicLib.nsh
!include FileFunc.nsh
!include Sections.nsh
!include nsDialogs.nsh
!include MUI2.nsh
!include x64.nsh

!ifndef VERSION
  !error "VERSION is not set (makensis -DVERSION=...)"
!endif
!ifndef SOURCE_DIR
  !error "SOURCE_DIR is not set (makensis -DSOURCE_DIR=...)"
!endif
!ifndef OUTFILE
  !define OUTFILE "Clarivex-${VERSION}-setup.exe"
!endif

!define PRODUCT "Clarivex"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Clarivex"
; The one value that "Start with Windows" means, also written by the program.
!define RUN_KEY "Software\Microsoft\Windows\CurrentVersion\Run"
!define RUN_VALUE "Clarivex"
; Asks a running clarivex.exe to quit in order (every window gets its caption back).
!define CONTROL_WINDOW_CLASS "TVitrio4XP"
!define QUIT_REQUEST_MESSAGE "Clarivex.QuitRequest"
; The welcome notice that the program opens at its start.
!define WELCOME_CLASS "TForm1"
!define WELCOME_TITLE "Welcome"

Name "${PRODUCT}"
OutFile "${OUTFILE}"
BrandingText "${PRODUCT} ${VERSION}"
VIProductVersion "${VERSION}.0.0"
VIAddVersionKey "ProductName" "${PRODUCT}"
VIAddVersionKey "FileDescription" "${PRODUCT} setup"
VIAddVersionKey "FileVersion" "${VERSION}"
VIAddVersionKey "ProductVersion" "${VERSION}"
VIAddVersionKey "LegalCopyright" "The Clarivex developers"

Var AllUsers          ; 1 when installing for every user (elevated)
Var RemoveSettings    ; uninstaller: 1 when the user's settings go too

!define MUI_ABORTWARNING
!define MUI_COMPONENTSPAGE_NODESC
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_COMPONENTS
!insertmacro MUI_PAGE_INSTFILES
!define MUI_FINISHPAGE_RUN "$INSTDIR\clarivex.exe"
!define MUI_FINISHPAGE_RUN_TEXT "Start Clarivex now"
!insertmacro MUI_PAGE_FINISH

!insertmacro MUI_UNPAGE_CONFIRM
UninstPage custom un.SettingsPage un.SettingsPageLeave
!insertmacro MUI_UNPAGE_INSTFILES

!insertmacro MUI_LANGUAGE "English"

!macro QuitRunningClarivex
  ; The program runs its own quit sequence on this request; wait up to 15 s
  ; for its control window to go.
  FindWindow $0 "${CONTROL_WINDOW_CLASS}"
  ${If} $0 <> 0
    System::Call 'user32::RegisterWindowMessageW(w "${QUIT_REQUEST_MESSAGE}") i .r1'
    System::Call 'user32::PostMessageW(p r0, i r1, p 0, p 0)'
    StrCpy $2 0
    ${DoWhile} $0 <> 0
      ${If} $2 >= 150
        ${Break}
      ${EndIf}
      Sleep 100
      IntOp $2 $2 + 1
      FindWindow $0 "${CONTROL_WINDOW_CLASS}"
    ${Loop}
  ${EndIf}
  FindWindow $0 "${WELCOME_CLASS}" "${WELCOME_TITLE}"
  ${If} $0 <> 0
    SendMessage $0 ${WM_CLOSE} 0 0 /TIMEOUT=2000
  ${EndIf}
!macroend


; The skin set of one density: its PNG sources, and the bitmaps the
; converter writes from them under a data folder.
!macro SkinSet SET
  SetOutPath "$INSTDIR\Skin\${SET}"
  File "${SOURCE_DIR}\Skin\${SET}\*.png"
!macroend
!macro RemoveSkinSet SET
  Delete "$INSTDIR\Skin\${SET}\*.png"
  RMDir "$INSTDIR\Skin\${SET}"
!macroend
!macro RemoveBitmapSet ROOT SET
  Delete "${ROOT}\RuntimeCache\BmpGenerate\${SET}\*.bmp"
  RMDir "${ROOT}\RuntimeCache\BmpGenerate\${SET}"
!macroend

Section "Clarivex" SecProgram
  SectionIn RO
  !insertmacro QuitRunningClarivex
  SetOutPath "$INSTDIR"
  File "${SOURCE_DIR}\clarivex.exe"
  File "${SOURCE_DIR}\ClarivexWM.dll"
  File "${SOURCE_DIR}\pixconv32.exe"
  File "${SOURCE_DIR}\ClarivexConfig.exe"
  File "${SOURCE_DIR}\clvxwelcome.exe"
!ifndef X86
  ; The 32-bit hook library and the helper that binds it, for the 32-bit
  ; programs of 64-bit Windows.
  File "${SOURCE_DIR}\ClarivexWM32.dll"
  File "${SOURCE_DIR}\clvxhook32.exe"
!endif
  ; Each user's settings and the converter's bitmaps live in that user's
  ; application data folders: a "clarivex_config" here would make this a
  ; portable folder that a normal user cannot write. The folder holds the
  ; defaults a user starts from instead; the settings an earlier version
  ; kept here become those defaults, and an update keeps them.
  ${If} ${FileExists} "$INSTDIR\clarivex_config"
    Delete "$INSTDIR\clarivex_config.default"
    Rename "$INSTDIR\clarivex_config" "$INSTDIR\clarivex_config.default"
  ${EndIf}
  SetOverwrite off
  File "/oname=clarivex_config.default" "${SOURCE_DIR}\clarivex_config"
  File "${SOURCE_DIR}\pixconv32_config"
  SetOverwrite on
  SetOutPath "$INSTDIR\Skin"
  File "${SOURCE_DIR}\Skin\*.png"
  ; The skin sets of the other densities, each in its own subfolder.
  !insertmacro SkinSet 120dpi
  !insertmacro SkinSet 144dpi
  !insertmacro SkinSet 192dpi

  ; The shortcuts start in the program folder; the programs find their files
  ; by their own path, so the Run value (started elsewhere) works as well.
  SetOutPath "$INSTDIR"
  CreateShortcut "$SMPROGRAMS\${PRODUCT}.lnk" "$INSTDIR\clarivex.exe"
  CreateShortcut "$SMPROGRAMS\${PRODUCT} Settings.lnk" "$INSTDIR\ClarivexConfig.exe"

  WriteUninstaller "$INSTDIR\uninstall.exe"
  ${GetSize} "$INSTDIR" "/S=0K" $4 $5 $6
  ${If} $AllUsers == 1
    WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayName" "${PRODUCT}"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "Publisher" "The Clarivex developers"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\clarivex.exe"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
    WriteRegStr HKLM "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
    WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoModify" 1
    WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoRepair" 1
    WriteRegDWORD HKLM "${UNINSTALL_KEY}" "EstimatedSize" $4
  ${Else}
    WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayName" "${PRODUCT}"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "Publisher" "The Clarivex developers"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\clarivex.exe"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
    WriteRegStr HKCU "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
    WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoModify" 1
    WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoRepair" 1
    WriteRegDWORD HKCU "${UNINSTALL_KEY}" "EstimatedSize" $4
  ${EndIf}
SectionEnd

Section /o "Start Clarivex with Windows" SecAutostart
  WriteRegStr HKCU "${RUN_KEY}" "${RUN_VALUE}" '"$INSTDIR\clarivex.exe"'
SectionEnd

Function .onInit
!ifdef X86
  ; The 32-bit programs would leave every 64-bit program undecorated.
  ${If} ${RunningX64}
    MessageBox MB_OK|MB_ICONSTOP "This is the Clarivex setup for 32-bit Windows. This Windows is 64-bit: \
      take Clarivex-${VERSION}-setup.exe (without $\"x86$\" in its name), which decorates 64-bit and 32-bit programs." /SD IDOK
    SetErrorLevel 2
    Quit
  ${EndIf}
!endif
  ; /D= has already set $INSTDIR when given: keep it.
  StrCpy $0 $INSTDIR
  UserInfo::GetAccountType
  Pop $1
  ${If} $1 == "Admin"
    StrCpy $AllUsers 1
    SetShellVarContext all
    StrCpy $INSTDIR "${PROGRAM_FILES}\${PRODUCT}"
  ${Else}
    StrCpy $AllUsers 0
    SetShellVarContext current
    StrCpy $INSTDIR "$LOCALAPPDATA\Programs\${PRODUCT}"
  ${EndIf}
  ${If} $0 != ""
    StrCpy $INSTDIR $0
  ${EndIf}
  ; /AUTOSTART ticks "Start Clarivex with Windows", for silent installs.
  ${GetParameters} $1
  ClearErrors
  ${GetOptions} $1 "/AUTOSTART" $2
  ${IfNot} ${Errors}
    SectionSetFlags ${SecAutostart} ${SF_SELECTED}
  ${EndIf}
FunctionEnd

; --- Uninstaller ---------------------------------------------------------

Var SettingsCheckBox

Function un.onInit
  ; Installed for all users when the machine-wide key names this folder.
  ReadRegStr $0 HKLM "${UNINSTALL_KEY}" "InstallLocation"
  ${If} $0 == $INSTDIR
    StrCpy $AllUsers 1
    SetShellVarContext all
  ${Else}
    StrCpy $AllUsers 0
    SetShellVarContext current
  ${EndIf}
  StrCpy $RemoveSettings 0
  ${GetParameters} $1
  ClearErrors
  ${GetOptions} $1 "/REMOVESETTINGS" $2
  ${IfNot} ${Errors}
    StrCpy $RemoveSettings 1
  ${EndIf}
FunctionEnd

Function un.SettingsPage
  nsDialogs::Create 1018
  Pop $0
  ${NSD_CreateCheckbox} 0 0 100% 12u "&Remove my Clarivex settings too"
  Pop $SettingsCheckBox
  ${If} $RemoveSettings == 1
    ${NSD_Check} $SettingsCheckBox
  ${EndIf}
  nsDialogs::Show
FunctionEnd

Function un.SettingsPageLeave
  ${NSD_GetState} $SettingsCheckBox $RemoveSettings
  ${If} $RemoveSettings == ${BST_CHECKED}
    StrCpy $RemoveSettings 1
  ${Else}
    StrCpy $RemoveSettings 0
  ${EndIf}
FunctionEnd

Section "Uninstall"
  !insertmacro QuitRunningClarivex

  ; Registry and shortcuts first: the removal of uninstall.exe, last, marks
  ; the end of the uninstall for whoever waits for it.
  Delete "$SMPROGRAMS\${PRODUCT}.lnk"
  Delete "$SMPROGRAMS\${PRODUCT} Settings.lnk"
  ; Start with Windows, only while it names this installation.
  ReadRegStr $0 HKCU "${RUN_KEY}" "${RUN_VALUE}"
  ${If} $0 == '"$INSTDIR\clarivex.exe"'
    DeleteRegValue HKCU "${RUN_KEY}" "${RUN_VALUE}"
  ${EndIf}
  ${If} $AllUsers == 1
    DeleteRegKey HKLM "${UNINSTALL_KEY}"
  ${Else}
    DeleteRegKey HKCU "${UNINSTALL_KEY}"
  ${EndIf}

  ; Only what the installer put there, file by file: the folder may have been
  ; chosen with /D= and hold other things. A file still in use (the hook
  ; library stays loaded in programs it was hooked into until they end) goes
  ; at the next restart.
  Delete /REBOOTOK "$INSTDIR\clarivex.exe"
  Delete /REBOOTOK "$INSTDIR\ClarivexWM.dll"
  Delete /REBOOTOK "$INSTDIR\pixconv32.exe"
  Delete /REBOOTOK "$INSTDIR\ClarivexConfig.exe"
  Delete /REBOOTOK "$INSTDIR\clvxwelcome.exe"
  ; The 64-bit package's 32-bit pair (none in the x86 package).
  Delete /REBOOTOK "$INSTDIR\ClarivexWM32.dll"
  Delete /REBOOTOK "$INSTDIR\clvxhook32.exe"
  !insertmacro RemoveSkinSet 120dpi
  !insertmacro RemoveSkinSet 144dpi
  !insertmacro RemoveSkinSet 192dpi
  Delete "$INSTDIR\Skin\*.png"
  RMDir "$INSTDIR\Skin"
  ; The converter's output, made again at every start: an earlier version
  ; wrote it here, this one into the user's local folder.
  !insertmacro RemoveBitmapSet "$INSTDIR" 120dpi
  !insertmacro RemoveBitmapSet "$INSTDIR" 144dpi
  !insertmacro RemoveBitmapSet "$INSTDIR" 192dpi
  Delete "$INSTDIR\RuntimeCache\BmpGenerate\*.bmp"
  RMDir "$INSTDIR\RuntimeCache\BmpGenerate"
  RMDir "$INSTDIR\RuntimeCache"
  ; The data folders of the user who uninstalls (those of other users are
  ; theirs). Last: the shell folders below are this user's from here on.
  SetShellVarContext current
  !insertmacro RemoveBitmapSet "$LOCALAPPDATA\${PRODUCT}" 120dpi
  !insertmacro RemoveBitmapSet "$LOCALAPPDATA\${PRODUCT}" 144dpi
  !insertmacro RemoveBitmapSet "$LOCALAPPDATA\${PRODUCT}" 192dpi
  Delete "$LOCALAPPDATA\${PRODUCT}\RuntimeCache\BmpGenerate\*.bmp"
  RMDir "$LOCALAPPDATA\${PRODUCT}\RuntimeCache\BmpGenerate"
  RMDir "$LOCALAPPDATA\${PRODUCT}\RuntimeCache"
  RMDir "$LOCALAPPDATA\${PRODUCT}"
  ${If} $RemoveSettings == 1
    Delete "$APPDATA\${PRODUCT}\clarivex_config"
    RMDir "$APPDATA\${PRODUCT}"
    Delete "$INSTDIR\clarivex_config.default"
    Delete "$INSTDIR\clarivex_config"
    Delete "$INSTDIR\pixconv32_config"
  ${EndIf}
  Delete "$INSTDIR\uninstall.exe"
  RMDir /REBOOTOK "$INSTDIR"
SectionEnd
