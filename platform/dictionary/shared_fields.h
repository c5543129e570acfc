// The GLO: and ZUL: fields: what a window hands to its report, and what it remembers from one use to the next.
#pragma once

#include "runtime/value.h"

#include <tuple>

namespace plov {

/// A row of the classification list.
struct Classification {
    int CNS = 0;    ///< priority; 0 is not chosen, and then the range does not count either
    Text CLASIFICA; ///< the kind: "Area", "Depto", ...
    Text DESDE, HASTA;
    Text CAMPO; ///< "EMP.Area"; the payroll names two columns, joined by ","
    Text PROMPT;

    /// The sort key.
    auto LLAVE() const { return std::tie(CNS, CLASIFICA); }
};

/// A row of the list of chosen periods, which is kept in the order of `key`.
struct ChosenPeriod {
    Text TIPO_NOM, CLASE_NOM, ANO, MES, PERIODO;
    Text ESTADO, DESCRIPCION;
    Date F_INI, F_FIN;

    auto key() const { return std::tie(TIPO_NOM, CLASE_NOM, ANO, MES, PERIODO); }
};

struct GlobalFields {
    // The user and the company.
    Text USUARIO, EMPRESA, NIT;
    Text CIAUSR;       ///< the user's company code
    Text TRCINDICECIA; ///< the structure dimension whose values are companies
    bool ACTIVAEMPRESTRUC = false;
    Text CIA_TRC_D, CIA_TRC_H; ///< the companies that the user may see

    // The run.
    Date FECHA;
    int HORA = 0;

    // The selection.
    Text FILTRADO; ///< an SQL condition, or blank
    Text ORDEN;    ///< columns joined by ",", or blank
    Text TIP_DAT;  ///< the data source
    std::vector<Classification> QCL;
    std::vector<ChosenPeriod> QCN;
    Text TIPO_NOM, CLASE_NOM;
    Text ANO, MES, PRD;
    Text ANO_D, MES_D, PRD_D, ANO_H, MES_H, PRD_H;
    Date F_D, F_H;
    Date F_INICIAL, F_FINAL;
    Text E_D, E_H;
    Text CLASIFICA, DESDE, HASTA;
    Text COD_APE;
    Text INFORME;
    Text AGRUPA;
    Text AGRUP_CPT_D, AGRUP_CPT_H; ///< concept groupings
    Text CPT_D, CPT_H;
    Text CCOSTO_D, CCOSTO_H;
    Text INFORMACION; ///< the kind of catalogue report
    Text TITUL1, TITU2;
    bool SALTO = false, PORAPELL = false, SINVALOR = false, RETIRADOS = false;

    // The selection of movement: hours distribution, workbook export and accumulated values.
    Text TIP_PROC;           ///< how the periods are chosen: "Rango", "Seleccion", ...
    Text TIPO_INFOR;         ///< "Completo", "Resumido" or "Totalizado"
    Text POR;                ///< "Empleado" or "Concepto"
    bool FECHAS = false;     ///< only from F_D to F_H
    bool FANTG = false;      ///< nothing from before the employee's seniority date
    bool IND_AGRUPA = false; ///< only the concepts of AGRUP_CPT_D, with its signs and percentages
    bool VALORIZA = false;   ///< events without a value are valued from their hours

    // The file that a window exports to or reads.
    Text ARH_EXP;
    bool DELETE = false; ///< an earlier file is emptied first

    // The break of the record in hand, set by the break services.
    Text RPMTO, DESCPMTO, CAMRPMTO, STRING99, DSC_CLASIF;

    // What the break services add to the summary for that record.
    double HORAS = 0, VALOR_DEV = 0, VALOR_DED = 0, NETO = 0;
    int NEMPLEADOS = 0;

    // Payroll registers by agreement.
    Text CONVENIO_D, CONVENIO_H;
    Text FILTRADO_EMPZ, ORDEN_EMPZ; ///< FILTRADO and ORDEN for the additional contracts
    bool PORDEP = false;            ///< break by division

    // Hours distribution and workbook export.
    Text TIP_PR;          ///< "Normal" or "Columnaria"
    bool RESUCPT = false; ///< summarised by concept
    Text FILTRADO_EXP;    ///< the period condition alone
    Date F_ID, F_FD;      ///< what a workbook's date functions print

    // Accumulated values.
    Text AGRUP_CCO, DATO_CCO; ///< the grouping, and its datum, whose cost centres are billed
    double FACPRES = 0;       ///< the benefit percentage of the special relation
    Text TP_INF;              ///< the kind of billing support

    // Payroll events.
    Text TIPDAT;
    Text PERMES, PERMESH;
    Date FCHINI, FCHFNL;

    // Employee catalogue.
    bool FACTORPRES = false;
    Text INFOREL; ///< the kind of relation
    Text RELACIOND, RELACIONH;
    bool USADAT = false;              ///< the bounds hold a grouping and its datum
    bool USASUC = false;              ///< the bounds hold a bank and its branch
    std::vector<Classification> QDEE; ///< the criteria for dependants
    Text TPDEE;                       ///< "Solo con Dependientes", "Sin Dependientes" or "Ambos"
    bool SALTOEMP = false;
    Text INDICEMTD; ///< the code list that the MTD lookup shows
    Text TIPOPLT;   ///< the kind of template that the PLT lookup shows
    Text PATHDLL;   ///< the folder of the ID card formats, ending in its separator; the module's own when blank

    // Dates and statistics.
    Text TP_FECHA;       ///< the date whose anniversaries are listed
    bool VEREMR = false; ///< earlier employment periods count
    Text TIPO_D, CLASE_D;
    Text OFI_D, OFI_H;
    Text TIPO_INF;          ///< "Clasificado" or "Normal"
    bool PORFECHAS = false; ///< average over dates, not over periods
    int TREG = 0;           ///< how far the average report has read the employees, 0 to 100
    Text TIPO_CMP;          ///< "Personal Vinculado" or "Salarios"
    Text ANOCNT;            ///< the year that ANO is compared with
    Text MESCTE;            ///< the cut-off month; blank or 0 for none
    bool INC_RET = false;   ///< terminated employees count
    bool VERESTRUC = false; ///< groups follow the history of the structure
    Text STRING;            ///< turnover: "1" terminations, "2" hires, "3" both, "4" re-hires

    // Employee variables and changes.
    Text VARIABLE_D, VARIABLE_H;
    Text CPTADC_D, CPTADC_H; ///< additional concepts
    bool RANGEMP = false;    ///< only the employees from E_D to E_H
    bool REQPRDCPT = false;  ///< variables are chosen by period and concept
    bool INFORMEESP = false; ///< the special report
    Text TIP_BOLETA;
    Text PROCESO_GEN;            ///< the template of the change notice
    Text ARCH_PRIM;              ///< the table whose history is read
    Text FOR_FECH;               ///< the form of dates in the merge file
    bool INC_FEC = false;        ///< the merge file carries the dates of the change
    Text ENC_FECH_D, ENC_FECH_H; ///< their captions
    bool EXTRWORD = false;       ///< the word processor is started
    Text TPUBICA;                ///< "Localizacion Actual", "Solo Cambios" or "Ambos"
};

struct UserFields {
    Text USUARIO, GRUPO;
    Text CNFOPCION; ///< the version
    Text PROCESO;   ///< the rights key of the running procedure

    // Set by O_VERIFI.
    bool A_ADI = false, A_MOD = false, A_BOR = false, A_VERONLY = false;

    // Set by O_GETDEV.
    Text DESTINO, GENPRINT, TMPFILE;
    int NCOPIAS = 1;
    bool LANDSCAPE = false;
    bool SLCFONT = false;
    Text TYPEFACE = "Arial";
    int FONTSIZE = 8;
    int FONTCOLOR = 0;   ///< 0xRRGGBB
    int FONTSTYLE = 400; ///< the weight, plus `italicStyle`
    static constexpr int italicStyle = 0x1000;

    Text LOGO;
    Text PATHHIS; ///< the folder of the history files, ending in its separator
};

struct SharedFields {
    GlobalFields GLO;
    UserFields ZUL;
};

} // namespace plov
